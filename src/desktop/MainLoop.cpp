#include "desktop/MainLoop.h"

#include "engine/Engine.h"
#include "engine/display/Stage.h"

namespace zumbary {

namespace {

constexpr double FRAME_SECONDS = 1.0 / 60;
constexpr int INACTIVE_TICK_MS = 100;
// After a longer stop, as when the process was suspended, the game goes on from where it was.
constexpr double LONGEST_FRAME_SECONDS = 0.5;
constexpr int MOUSE_FINGER = 0;

} // namespace

void MainLoop::run() {
    draw();
    m_platform.window().setIcon(m_platform.files().readPackaged("assets/icon.png"));

    double previous = m_platform.clock().steadySeconds();
    while (!m_platform.quitRequested()) {
        waitForNextFrame();
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);

        const double now = m_platform.clock().steadySeconds();
        m_engine.advance(std::min(now - std::exchange(previous, now), LONGEST_FRAME_SECONDS));
        if (m_engine.active() || m_stale)
            draw();
    }
    m_engine.deactivate();
}

// A picture like the last is neither drawn nor shown again, which on a still screen saves nearly all the
// work; the window keeps showing the last one.
void MainLoop::draw() {
    if (m_engine.render(std::exchange(m_stale, false) ? Redraw::Always : Redraw::IfChanged))
        m_platform.gpu().present();
}

// Where showing a picture waits for a 60 Hz screen, the frame is due already and nothing is slept. Where
// nothing is shown, the wait is all here.
void MainLoop::waitForNextFrame() {
    if (!m_engine.active()) {
        SDL_WaitEventTimeout(nullptr, INACTIVE_TICK_MS);
        return;
    }
    const double now = m_platform.clock().steadySeconds();
    m_nextFrame = std::max(m_nextFrame + FRAME_SECONDS, now);
    std::this_thread::sleep_for(std::chrono::duration<double>(m_nextFrame - now));
}

void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: m_platform.quit(); break; // Also SIGINT and SIGTERM.
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_KEYDOWN: handleKey(event.key); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            mouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                  event.button.y);
        break;
    case SDL_MOUSEMOTION:
        // A drag is told from a tap by the length of a move, so a fast mouse's many small ones count as one.
        if (SDL_Event next;
            SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1 || next.type != SDL_MOUSEMOTION)
            mouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEWHEEL: m_engine.wheel(m_platform.gpu().toStage(m_pointer), event.wheel.preciseY); break;
    case SDL_FINGERDOWN: finger(TouchPhase::Began, event.tfinger); break;
    case SDL_FINGERMOTION: finger(TouchPhase::Moved, event.tfinger); break;
    case SDL_FINGERUP: finger(TouchPhase::Ended, event.tfinger); break;
    default: break;
    }
}

void MainLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: m_engine.activate(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        m_engine.deactivate();
        m_stale = true;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        m_platform.gpu().fitToWindow();
        m_engine.resize();
        m_stale = true;
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED: m_stale = true; break;
    default: break;
    }
}

void MainLoop::handleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat)
        return;
    switch (event.keysym.sym) {
    case SDLK_ESCAPE: m_engine.keyDown(Key::Back); break;
    case SDLK_APPLICATION:
    case SDLK_MENU:
    case SDLK_F1: m_engine.keyDown(Key::Menu); break;
    default: break;
    }
}

// The engine ignores the moves of a finger that is not down, and so those of a hovering mouse.
void MainLoop::mouse(TouchPhase phase, int x, int y) {
    m_pointer = m_platform.window().shares(x, y);
    touch(MOUSE_FINGER, phase, m_pointer);
}

void MainLoop::finger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    // The fingers on a touch pad move the mouse; they are not on the picture.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const auto [known, isNew] = m_fingers.try_emplace({event.touchId, event.fingerId});
    if (isNew)
        known->second = ++m_lastFingerId;
    touch(known->second, phase, {event.x, event.y});
    if (phase == TouchPhase::Ended)
        m_fingers.erase(known);
}

// A touch cannot begin on the bars beside the stage, but may slide on to them.
void MainLoop::touch(int id, TouchPhase phase, Point shares) {
    const Point position = m_platform.gpu().toStage(shares);
    if (phase != TouchPhase::Began || m_platform.gpu().stage().contains(position))
        m_engine.touch({id, phase, position});
}

} // namespace zumbary

/*
 * Owns the engine's services and passes the host's frames and input on to them. Input goes
 * straight to the stage, while advance() moves everything forward and then frees what was
 * disposed.
 */
#include "engine/Engine.h"

#include "engine/display/Fonts.h"
#include "engine/display/Graveyard.h"
#include "engine/display/Stage.h"
#include "engine/tween/TweenClock.h"
#include "platform/Platform.h"

namespace zumbary {

// Display objects count themselves in the graveyard when created and destroyed, so it must be
// built before the stage and outlive it.
Engine::Engine(Platform& platform, std::uint64_t seed)
    : m_platform(platform),
      m_random(seed),
      m_graveyard(std::make_unique<Graveyard>()),
      m_fonts(std::make_unique<Fonts>(platform)),
      m_tweens(std::make_unique<TweenClock>()),
      m_stage(std::make_unique<Stage>()) {
    m_stage->setViewport(platform.device().screenWidth, platform.device().screenHeight);
}

Engine::~Engine() {
    // Frees the display objects while the tween clock, fonts and graveyard still exist.
    clearStage();
}

void Engine::advance(double seconds) {
    m_platform.poll();
    m_tweens->advance(seconds);
    m_stage->advance(seconds);
    m_graveyard->collect();
}

bool Engine::render(Redraw redraw) {
    return m_stage->paint(m_platform.gpu(), redraw);
}

void Engine::touch(const TouchInput& input) {
    m_stage->touch(input);
}

void Engine::wheel(Point position, double notches) {
    m_stage->wheel(position, notches);
}

void Engine::keyDown(Key key) {
    m_stage->dispatchEvent(Event::KEY_DOWN, key);
}

void Engine::activate() {
    // The engine starts out active, so an activate() without a deactivate() before it sends
    // nothing.
    if (!std::exchange(m_active, true))
        m_stage->dispatchEvent(Event::ACTIVATE);
}

void Engine::deactivate() {
    if (!std::exchange(m_active, false))
        return;
    m_stage->dispatchEvent(Event::DEACTIVATE);
    // Listeners hear of the deactivation before their touches are cancelled.
    m_stage->cancelTouches();
}

void Engine::resize() {
    m_stage->dispatchEvent(Event::RESIZE);
}

void Engine::clearStage() {
    m_stage->tree().removeChildren();
    m_stage->classicLayer().removeChildren();
    // Collecting here frees the objects at once instead of at the end of the next frame.
    m_graveyard->collect();
}

} // namespace zumbary

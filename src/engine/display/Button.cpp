/*
 * Turns touches into a pressed look and a trigger by following one finger at a time. handleTouch()
 * decides whether that finger still holds the button, setPressed() picks the picture, and draw()
 * adds the effects that need no picture of their own. A disabled button has no finger to follow
 * and is never pressed.
 */
#include "engine/display/Button.h"

#include "engine/display/Painter.h"

namespace zumbary {

namespace {
constexpr double PRESSED_SCALE = 0.93;
constexpr double DISABLED_ALPHA = 0.5;
constexpr Colour DISABLED_BACKING = 0x606060;
// How far, in stage pixels, a finger may slip off a button that still counts as pressed.
constexpr double SLIP = 30;
} // namespace

Button::Button(Texture up, Texture down) : m_up(std::move(up)), m_down(std::move(down)), m_face(add<Image>(m_up)) {
    addTouchListener(m_touchHandling, [this](const Touch& touch) { handleTouch(touch); });
}

// A second call with the same owner replaces its earlier callback.
void Button::onTriggered(const Owner& owner, std::function<void()> callback) {
    addEventListener(Event::TRIGGERED, owner, [callback = std::move(callback)](Event&) { callback(); });
}

void Button::setEnabled(bool enabled) {
    m_enabled = enabled;
    // Forgetting the finger keeps a touch that began before the button was disabled from
    // triggering it later.
    if (!enabled)
        m_finger.reset();
    setPressed(m_pressed && enabled);
}

void Button::setUpState(Texture up) {
    m_up = std::move(up);
    // The pressed state stays as it is; the call only puts the new picture on the face.
    setPressed(m_pressed);
}

void Button::setDownState(Texture down) {
    m_down = std::move(down);
    setPressed(m_pressed);
}

void Button::setPressed(bool pressed) {
    m_pressed = pressed;
    m_face.setTexture(pressed && m_down ? m_down : m_up);
}

DisplayObject* Button::hitTest(Point point) {
    return touchArea().contains(point) ? this : nullptr;
}

void Button::handleTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && m_enabled)
        m_finger = touch.id;
    // Also leaves here when no finger is followed, as after a touch that began while the button
    // was disabled.
    if (m_finger != touch.id)
        return;

    // The area is grown in stage space, so the slip does not depend on the button's scale. If the
    // button spans x from 100 to 200, a finger at 225 still holds it and one at 235 does not. The
    // finger is still followed out there, so sliding back presses the button again. A cancelled
    // touch never holds, and so cannot trigger.
    const bool held = !touch.cancelled && stageTransform().apply(touchArea()).grown(SLIP).contains(touch.position);
    const bool ended = touch.phase == TouchPhase::Ended;
    setPressed(held && !ended);
    if (ended)
        m_finger.reset();
    // Comes last, so that listeners find the button released and may disable or dispose it.
    if (ended && held)
        bubbleEvent(Event::TRIGGERED);
}

void Button::draw(Painter& painter, const DrawState& state) {
    DrawState look = state;
    if (!m_enabled) {
        // Faded over a dark copy of itself, so that the scenery does not show through.
        const Painter::Patch face{m_face.bounds(), m_up.uv()};
        painter.draw(m_up.gpu(), {&face, 1}, DISABLED_BACKING, state);
        look.alpha *= DISABLED_ALPHA;
    }
    if (m_pressed && !m_down) {
        // Keeps the centre in place while shrinking. For a centre at x = 100 the shift is 7, and
        // 100 * 0.93 + 7 is 100 again.
        const Point shift = m_face.bounds().centre() * (1 - PRESSED_SCALE);
        look.matrix = look.matrix * Matrix{PRESSED_SCALE, 0, 0, PRESSED_SCALE, shift.x, shift.y};
    }
    Sprite::draw(painter, look);
}

} // namespace zumbary

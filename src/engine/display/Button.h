// A picture that sends a bubbling Event::TRIGGERED when a tap ends on it. While pressed it shows its
// down picture or, having none, shrinks a little. Children added to it, such as a title, are part of
// its face: the button itself is the target of every touch on it. Disabled, it is dimmed
// and swallows touches.
#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace zumbary {

class Button : public Sprite {
public:
    explicit Button(Texture up, Texture down = {});

    // Listens for this button's Event::TRIGGERED.
    void onTriggered(const Owner& owner, std::function<void()> callback);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    void setUpState(Texture up);
    void setDownState(Texture down);
    // Where it takes touches, in its own space, if that is more than its picture.
    void setTouchArea(const Rect& area) { m_touchArea = area; }

    DisplayObject* hitTest(Point point) override;

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    void handleTouch(const Touch& touch);
    void setPressed(bool pressed);
    Rect touchArea() const { return m_touchArea.value_or(m_face.bounds()); }

    Texture m_up;
    Texture m_down;
    Image& m_face;
    Owner m_touchHandling{this}; // Apart from the button, so that a subclass can listen for touches too.
    std::optional<Rect> m_touchArea;
    std::optional<int> m_finger;
    bool m_enabled = true;
    bool m_pressed = false;
};

} // namespace zumbary

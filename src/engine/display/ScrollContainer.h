// A window onto content that is taller than it, scrolled by dragging, with inertia, or by the mouse
// wheel. A thin bar at its right edge shows that there is more. Once a touch has become a drag it is
// marked cancelled, so the button that it began on is not triggered.
#pragma once

#include "engine/display/Sprite.h"

namespace zumbary {

class ScrollContainer final : public Sprite {
public:
    ScrollContainer(double width, double height);

    // Add what is to scroll here. It reaches from y = 0 to the bottom of its lowest child.
    Sprite& content() { return m_content; }

    // How far the content has been moved up, from 0 to `maxScrollPosition`.
    double scrollPosition() const { return -m_content.y(); }
    void setScrollPosition(double position);
    double maxScrollPosition() const;
    // For when the content has become shorter.
    void keepInRange() { setScrollPosition(scrollPosition()); }

    // These resize the window and leave the content as it is.
    void setWidth(double width) override;
    void setHeight(double height) override;
    DisplayObject* hitTest(Point point) override;

private:
    Rect boundsAround(const Rect&) const override { return clipRect().value_or(Rect{}); }
    void draw(Painter& painter, const DrawState& state) override;
    void handleTouch(Touch& touch);
    void drag(Touch& touch);
    void coast(double seconds);

    Sprite& m_content;
    Owner m_scrolling{this};
    std::optional<int> m_finger;
    bool m_dragging = false;
    double m_velocity = 0;
    double m_lastMoveTime = 0;
    double m_sampledPosition = 0;
};

} // namespace zumbary

// An arrow that fades in at a point and bounces there until it is hidden. It takes no touches.
#pragma once

#include "engine/display/Sprite.h"

namespace zumbary {

class Image;

class TutorialPointer final : public Sprite {
public:
    // Where the arrow points.
    static constexpr int POINTER_DIRECTION_UP = 0;
    static constexpr int POINTER_DIRECTION_DOWN = 1;
    static constexpr int POINTER_DIRECTION_LEFT = 2;
    static constexpr int POINTER_DIRECTION_RIGHT = 3;

    // The point is that of the arrow's centre, in the pointer's own space.
    void ShowPointer(int direction, double x, double y);
    void HidePointer(double seconds = 0.25);
    void destroy() { dispose(); }

private:
    void BouncePointer();

    Ref<Image> m_arrow;
    Point m_point;
    Point m_away;
    bool m_goingAway = true;
};

} // namespace zumbary

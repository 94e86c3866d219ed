// Dragging the zoomed-out map. The map trails the finger a little, resists beyond its bounds, flies on
// sideways when it is let go in motion, and always comes to rest within the bounds.
#pragma once

#include "engine/display/DisplayObject.h"

namespace zumbary {

class MapDrag final {
public:
    // The bounds hold the positions at which the layer may rest. The layer owns the tweens, so killing
    // its tweens stops a fling.
    MapDrag(DisplayObject& layer, const Rect& bounds) : m_layer(layer), m_bounds(bounds) {}

    // Whether the finger that is down has become a drag.
    bool active() const { return m_bMapMoveActive; }

    void move(const Touch& touch);
    void release();

private:
    Point resisted(Point target);
    void UpdateDeltaMove();
    void returnWithinBounds();

    DisplayObject& m_layer;
    Rect m_bounds;
    bool m_bMapMoveActive = false;
    double m_nDeltaMoveX = 0; // How far the map still trails the finger.
    Point m_nMoveMapPos;      // Where the map was when the drag began.
    Point m_nLastMapPos;      // Where it was when the lag was last measured.
};

} // namespace zumbary

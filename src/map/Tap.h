// Taps on the parts of the map that are no buttons.
#pragma once

#include "engine/Engine.h"
#include "engine/display/Stage.h"

namespace zumbary {

// Whether a touch that began on the object has just been lifted from it. One that has slid off does not
// count, nor does one whose object has meanwhile gone out of reach, for instance under a dialog.
inline bool isTapOn(const Sprite& object, const Touch& touch) {
    if (!touch.lifted())
        return false;
    const DisplayObject* under = Engine::get().stage().hitTest(touch.position);
    return under && object.contains(*under);
}

} // namespace zumbary

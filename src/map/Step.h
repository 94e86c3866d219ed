// One marker of the paths that join the islands.
#pragma once

#include "engine/display/Image.h"
#include "engine/tween/Tween.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace zumbary {

class Step final : public Image {
public:
    // The position is that of its centre, in design units.
    Step(double x, double y) : Image(mapTexture("PathMarker")) {
        alignPivot();
        setPosition(scaled(x, y));
    }

    void ToggleStep(bool show, double seconds) { tween(*this, seconds, Ease::SineOut).alpha(show ? 1 : 0); }
};

} // namespace zumbary

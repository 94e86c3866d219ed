// The map's fixed controls and its viewpoints are measured in the device class's interface units, where
// its pictures are measured in design units (ui/Layout.h).
#pragma once

#include "ui/Layout.h"

namespace zumbary {

inline double globalScaled(double units) {
    return units * Constants::fGlobalScale;
}

inline Point globalScaled(double x, double y) {
    return {globalScaled(x), globalScaled(y)};
}

} // namespace zumbary

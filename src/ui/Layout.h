// Screens are laid out in design units, 1536 across on a tablet and 1280 on a phone. These turn them
// into the stage's pixels.
#pragma once

#include "catalogue/RunState.h"
#include "platform/Geometry.h"

namespace zumbary {

inline double scaled(double units) {
    return units * Constants::fImageScale;
}

inline Point scaled(double x, double y) {
    return {scaled(x), scaled(y)};
}

inline Point scaled(Point units) {
    return units * Constants::fImageScale;
}

inline Rect scaled(const Rect& units) {
    return {scaled(units.x), scaled(units.y), scaled(units.width), scaled(units.height)};
}

// The whole stage. On Android it may be larger than the device class's design size.
inline Rect screenRect() {
    return {0, 0, static_cast<double>(Constants::realWidth), static_cast<double>(Constants::realHeight)};
}

// The point, and the rectangle, at these shares of the screen's width and height.
inline Point screenPoint(double across, double down) {
    return {across * Constants::realWidth, down * Constants::realHeight};
}

inline Rect screenPart(const Rect& shares) {
    const Point corner = screenPoint(shares.x, shares.y);
    const Point size = screenPoint(shares.width, shares.height);
    return {corner.x, corner.y, size.x, size.y};
}

inline bool isPhone() {
    return Constants::sDevice.starts_with("iPhone");
}

} // namespace zumbary

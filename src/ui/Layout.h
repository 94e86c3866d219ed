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

// The rectangle at these shares of another's width and height.
inline Rect partOf(const Rect& whole, const Rect& shares) {
    return {whole.x + shares.x * whole.width, whole.y + shares.y * whole.height, shares.width * whole.width,
            shares.height * whole.height};
}

inline Rect screenPart(const Rect& shares) {
    return partOf(screenRect(), shares);
}

inline bool isPhone() {
    return Constants::sDevice.starts_with("iPhone");
}

} // namespace zumbary

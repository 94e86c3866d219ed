// An affine map of the plane: (x, y) goes to (a x + c y + tx, b x + d y + ty).
#pragma once

#include "platform/Geometry.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace zumbary {

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The upright box around the mapped rectangle.
    Rect apply(const Rect& r) const {
        const Point centre = apply(r.centre());
        const double width = std::abs(a * r.width) + std::abs(c * r.height);
        const double height = std::abs(b * r.width) + std::abs(d * r.height);
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    // None for a map that flattens the plane, as a scale of 0 does.
    std::optional<Matrix> inverted() const {
        const double det = a * d - b * c;
        if (det == 0)
            return std::nullopt;
        return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    // First `inner`, then `outer`.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner) {
        const Point origin = outer.apply(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace zumbary

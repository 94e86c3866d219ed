// Points and rectangles. The y axis points down.
#pragma once

#include <algorithm>

namespace zumbary {

struct Point {
    double x = 0;
    double y = 0;

    // Compares exactly, without a tolerance, so results of different calculations may differ by a
    // rounding error.
    friend constexpr bool operator==(const Point&, const Point&) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
    // on the border of two neighbours lies in only one. An empty rectangle contains nothing.
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    // Without an overlap the size is 0, never negative: spans 0 to 10 and 15 to 20 give x 15 and
    // width 0.
    constexpr Rect intersection(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
                std::max(0.0, std::min(bottom(), other.bottom()) - top)};
    }

    // An empty rectangle still counts by its position: a default one stretches the result to the
    // origin.
    constexpr Rect united(const Rect& other) const {
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    // The margin applies to each side, so a width of 100 grown by 5 becomes 110.
    constexpr Rect grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace zumbary

/*
 * Makes the line from one quad, stretched to the length and turned about the middle of its
 * starting edge.
 */
#include "level/screen/Line.h"

#include <cmath>

namespace zumbary {

Line::Line(double thickness, Colour colour) : m_rectangle(add<Quad>(1, thickness, colour)) {
    m_rectangle.alignPivot(0, 0.5);
    setTouchable(false);
}

void Line::lineTo(double dx, double dy) {
    m_rectangle.setWidth(std::round(std::hypot(dx, dy)));
    m_rectangle.setRotation(std::atan2(dy, dx));
}

} // namespace zumbary

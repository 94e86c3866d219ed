/*
 * Computes evenly spaced points on a circle or arc, each with its angle, by stepping from the
 * start angle.
 */
#include "map/GetCirclePoints.h"

#include "engine/display/Matrix.h"

#include <cmath>

namespace zumbary::GetCirclePoints {

std::vector<RingPoint> getPointsAroundCircumference(double centreX, double centreY, double radius, int count,
                                                    double startDegrees, int arcDegrees, Direction direction,
                                                    bool includeEnds) {
    // An open arc with both ends has one gap fewer than points: 10 points over 174 degrees are
    // 19.33 apart. On a full circle the last point would fall on the first, so 10 points make 10
    // gaps of 36. The minimum of 1 prevents a division by zero.
    const int gaps = std::max(1, arcDegrees < 360 && includeEnds ? count - 1 : count);
    const double step = radians(direction == COUNTERCLOCKWISE ? arcDegrees : -arcDegrees) / gaps;

    std::vector<RingPoint> points;
    for (int i = 0; i < count; ++i) {
        const double angle = radians(startDegrees) + i * step;
        points.push_back({centreX + std::sin(angle) * radius, centreY + std::cos(angle) * radius, angle});
    }
    return points;
}

} // namespace zumbary::GetCirclePoints

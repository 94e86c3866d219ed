// Points spread evenly along a circle or an arc of it. Angle 0 lies below the centre, and angles shrink
// clockwise on screen.
#pragma once

#include <vector>

namespace zumbary::GetCirclePoints {

enum Direction { CLOCKWISE, COUNTERCLOCKWISE };

struct RingPoint {
    double x = 0;
    double y = 0;
    double angle = 0; // Radians.
};

// With `includeEnds`, the last point of an open arc lands on the arc's end.
std::vector<RingPoint> getPointsAroundCircumference(double centreX, double centreY, double radius, int count,
                                                    double startDegrees = 0, int arcDegrees = 360,
                                                    Direction direction = CLOCKWISE, bool includeEnds = true);

} // namespace zumbary::GetCirclePoints

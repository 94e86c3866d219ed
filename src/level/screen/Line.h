// A straight line of one colour from the origin, its thickness spread evenly to both sides.
#pragma once

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

namespace zumbary {

class Line final : public Sprite {
public:
    Line(double thickness, Colour colour);

    void lineTo(double dx, double dy);

private:
    Quad& m_rectangle;
};

} // namespace zumbary

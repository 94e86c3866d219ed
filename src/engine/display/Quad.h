// A rectangle of one colour. At opacity 0 it costs nothing to draw and still takes touches, which
// makes it the thing to use for a touch area or a blocker.
#pragma once

#include "engine/display/DisplayObject.h"

namespace zumbary {

class Quad final : public DisplayObject {
public:
    Quad(double width, double height, Colour colour = 0xFFFFFF) : m_area{0, 0, width, height}, m_colour(colour) {}

    void setColour(Colour colour);

    Rect localBounds() const override { return m_area; }

private:
    void draw(Painter& painter, const DrawState& state) override;

    Rect m_area;
    Colour m_colour;
};

} // namespace zumbary

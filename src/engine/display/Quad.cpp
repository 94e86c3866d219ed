/*
 * Draws a rectangle as one patch without a texture, which the painter fills with plain colour.
 */
#include "engine/display/Quad.h"

#include "engine/display/Painter.h"

namespace zumbary {

void Quad::setColour(Colour colour) {
    m_colour = colour;
    changed();
}

void Quad::draw(Painter& painter, const DrawState& state) {
    const Painter::Patch patch{m_area};
    painter.draw(nullptr, {&patch, 1}, m_colour, state);
}

} // namespace zumbary

/*
 * Draws a texture as one patch over the image's local bounds, multiplied by its colour; both
 * setters call `changed` after storing their value.
 */
#include "engine/display/Image.h"

#include "engine/display/Painter.h"

namespace zumbary {

void Image::setTexture(Texture texture) {
    m_texture = std::move(texture);
    changed();
}

void Image::setColour(Colour colour) {
    m_colour = colour;
    changed();
}

void Image::draw(Painter& painter, const DrawState& state) {
    const Painter::Patch patch{localBounds(), m_texture.uv()};
    painter.draw(m_texture.gpu(), {&patch, 1}, m_colour, state);
}

} // namespace zumbary

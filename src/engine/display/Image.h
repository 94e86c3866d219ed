// Shows a texture, at the texture's size until it is scaled.
#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"

namespace zumbary {

class Image : public DisplayObject {
public:
    explicit Image(Texture texture) : m_texture(std::move(texture)) {}

    const Texture& texture() const { return m_texture; }
    // The image takes the new texture's size; its scale and pivot stay.
    void setTexture(Texture texture);
    // Multiplies the picture; white leaves it as it is.
    void setColour(Colour colour);

    Rect localBounds() const override { return {0, 0, m_texture.width(), m_texture.height()}; }

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    Texture m_texture;
    Colour m_colour = 0xFFFFFF;
};

} // namespace zumbary

// The water under the whole map. It is one object however many tiles it spans, and draws only those
// that are on screen.
#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Painter.h"
#include "engine/display/Texture.h"

namespace zumbary {

class Sea final : public DisplayObject {
public:
    Sea();

    Rect localBounds() const override { return m_area; }

private:
    void draw(Painter& painter, const DrawState& state) override;

    Texture m_tile;
    Rect m_area;
    std::vector<Painter::Patch> m_patches; // Kept from frame to frame for its memory.
};

} // namespace zumbary

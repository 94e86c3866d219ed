#include "map/Sea.h"

#include "catalogue/Islands.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

#include <cmath>

namespace zumbary {
namespace {

constexpr double OCEAN_STARTING_X = -5500;
constexpr double OCEAN_STARTING_Y = -2300;
constexpr double OCEAN_FINISHING_X = 18000;
constexpr double OCEAN_FINISHING_Y = 5500;
// Neighbours overlap by this many pixels, so that no seam shows between them.
constexpr double TILE_OVERLAP = 1;

// Reaches a whole screen beyond the ocean, so that no drag on any screen uncovers its edge.
Rect seaArea() {
    const Rect ocean = scaled(Rect{OCEAN_STARTING_X, OCEAN_STARTING_Y, OCEAN_FINISHING_X - OCEAN_STARTING_X,
                                   OCEAN_FINISHING_Y - OCEAN_STARTING_Y});
    return ocean.grown(std::max(screenRect().width, screenRect().height) / Constants::MAP_ZOOMED_OUT);
}

} // namespace

Sea::Sea() : m_tile(mapTexture("Sea")), m_area(seaArea()) {
    setName("sea");
    setOpaque(true);
}

void Sea::draw(Painter& painter, const DrawState& state) {
    const Rect shown = state.matrix.inverted().value_or(Matrix{}).apply(state.clip).intersection(m_area);
    const double width = m_tile.width();
    const double height = m_tile.height();

    m_patches.clear();
    for (auto column = static_cast<int>(std::floor(shown.x / width)); column * width < shown.right(); ++column)
        for (auto row = static_cast<int>(std::floor(shown.y / height)); row * height < shown.bottom(); ++row)
            m_patches.push_back({Rect{column * width, row * height, width, height}.grown(TILE_OVERLAP), m_tile.uv()});
    painter.draw(m_tile.gpu(), m_patches, 0xFFFFFF, state);
}

} // namespace zumbary

/*
 * Builds a panel out of scaled pictures laid on a grid whose step is the whole-pixel width of the
 * set's top left tile. The constructor lays the tiles row by row, picking each from TILES by its
 * place, and then flattens the result. The column count is kept so that addHeading() can later
 * span the same width.
 */
#include "dialogs/TileFrame.h"

#include "ui/Pictures.h"

namespace zumbary {
namespace {

// For the top row and for an inner one: the left, an inner and the right tile.
constexpr std::array<std::array<std::string_view, 3>, 2> TILES{{
    {"Popup_TL", "Popup_T", "Popup_TR"},
    {"Popup_L", "Popup_centre", "Popup_R"},
}};

const Texture& tile(std::string_view name, std::string_view tileSet) {
    return popupTexture(std::string(name).append(tileSet));
}

} // namespace

TileFrame::TileFrame(int columns, int rows, std::string_view tileSet) : m_columns(columns) {
    const double size = tileSize(tileSet);
    for (int row = 0; row < rows; ++row) {
        // The bottom row is the top one upside down.
        const bool bottom = row == rows - 1;
        // A panel of one row counts as both top and bottom, so it gets the top tiles, flipped.
        const auto& names = TILES[row == 0 || bottom ? 0 : 1];
        for (int column = 0; column < columns; ++column) {
            // With a single column, only the left tile is used, since column 0 is tested first.
            const Texture& texture = tile(names[column == 0 ? 0 : column < columns - 1 ? 1 : 2], tileSet);
            // A flipped picture extends upwards from its position, so the bottom row is placed at
            // its lower edge. With 3 rows of size 100 it sits at y = 300 and covers 200 to 300.
            Image& image = addPicture(*this, texture, {column * size, (bottom ? rows : row) * size});
            image.setScale(size / texture.width(), (bottom ? -size : size) / texture.height());
        }
    }
    setTouchable(false);
    flatten();
}

void TileFrame::addHeading() {
    const double size = tileSize();
    // The ends get their own pieces and the inner columns alternate. Five columns give left,
    // swell, drip, swell, right.
    for (int column = 0; column < m_columns; ++column) {
        const Texture& texture = popupTexture(column == 0               ? "Heading_L"
                                              : column == m_columns - 1 ? "Heading_R"
                                              : column % 2 == 0         ? "Heading_drip"
                                                                        : "Heading_swell");
        scaleToWidth(addPicture(*this, texture, {column * size, 0}), size);
    }
}

int TileFrame::tileSize(std::string_view tileSet) {
    // The cast drops a fraction, so a width of 85.3 gives 85, and the constructor scales each tile
    // to fit.
    return static_cast<int>(tile(TILES[0][0], tileSet).width());
}

} // namespace zumbary

// A panel of any number of square tiles, from a set of six on the dialog sheets. Its origin is its top
// left corner, and it takes no touches.
#pragma once

#include "engine/display/Sprite.h"

namespace zumbary {

class TileFrame final : public Sprite {
public:
    // The endings of the tiles' names.
    static constexpr std::string_view WOOD{};
    static constexpr std::string_view BLUE = "_blue";

    TileFrame(int columns, int rows, std::string_view tileSet = WOOD);

    // Pours honey along the top, for a title to stand on.
    void addHeading();

    // In whole pixels, so that tiles meet without a seam.
    static int tileSize(std::string_view tileSet = WOOD);

private:
    int m_columns;
};

} // namespace zumbary

// The cells of the board: what they can hold, where they lie and which of them touch.
//
// A cell's index is row * 13 + column, and odd columns sit half a row lower than even ones. Positions
// are "board units": design units from the top left corner of cell 0, whatever the device and however
// far the board has scrolled. A point p is drawn at (fGridX, fGridY) + p * fImageScale inside the grid.
#pragma once

#include "catalogue/Constants.h"
#include "platform/Geometry.h"

#include <array>
#include <cstdint>

namespace zumbary {

inline constexpr int GRID_NUM_CELLS = Constants::GRID_NUM_ROWS * Constants::GRID_NUM_COLUMNS;
inline constexpr int NO_CELL = -1;
inline constexpr int EMPTY_SLOT = 255;

inline constexpr double FLOWER_SIZE = 94;
inline constexpr double FLOWER_COLUMN_WIDTH = 81;
inline constexpr double FLOWER_ROW_HEIGHT = 94;
inline constexpr double FLOWER_ROW_OFFSET = 47;
inline constexpr double BOARD_WIDTH = FLOWER_COLUMN_WIDTH * Constants::GRID_NUM_COLUMNS;
// The part of the board that is on screen. The bar starts at its bottom.
inline constexpr double BOARD_VISIBLE_HEIGHT = FLOWER_ROW_HEIGHT * 15 + FLOWER_ROW_OFFSET * 2;

// Colours and chameleons are flowers; wax is not.
constexpr bool isFlower(int code) {
    return code != EMPTY_SLOT && code != Constants::WAX_PLUG;
}

constexpr int rowOf(int cell) {
    return cell / Constants::GRID_NUM_COLUMNS;
}

constexpr int columnOf(int cell) {
    return cell % Constants::GRID_NUM_COLUMNS;
}

constexpr int cellAt(int row, int column) {
    return row * Constants::GRID_NUM_COLUMNS + column;
}

constexpr Point cellCentre(int row, int column) {
    return {FLOWER_COLUMN_WIDTH * column + FLOWER_SIZE / 2,
            FLOWER_ROW_HEIGHT * row + FLOWER_ROW_OFFSET * (column % 2) + FLOWER_SIZE / 2};
}

constexpr Point cellCentre(int cell) {
    return cellCentre(rowOf(cell), columnOf(cell));
}

// The cells that touch one cell: above, below, left, right, then the two diagonal ones.
struct Neighbours {
    std::array<std::int16_t, 6> cells{};
    int count = 0;

    constexpr const std::int16_t* begin() const { return cells.data(); }
    constexpr const std::int16_t* end() const { return cells.data() + count; }
};

const Neighbours& neighboursOf(int cell);

} // namespace zumbary

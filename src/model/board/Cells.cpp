/*
 * Works out for each cell which cells touch it and keeps the answers in a table built at compile
 * time, so that asking for neighbours is a plain lookup.
 */
#include "model/board/Cells.h"

namespace zumbary {
namespace {

constexpr Neighbours findNeighbours(int cell) {
    // Odd columns sit half a row lower, so their cells also touch the row below on either side,
    // even ones the row above: cell 14 (row 1, column 1) touches 26 and 28.
    const int diagonal = columnOf(cell) % 2 == 0 ? -1 : 1;
    const int steps[6][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {diagonal, -1}, {diagonal, 1}};
    Neighbours found;
    for (const auto& step : steps) {
        const int row = rowOf(cell) + step[0];
        const int column = columnOf(cell) + step[1];
        if (row >= 0 && row < Constants::GRID_NUM_ROWS && column >= 0 && column < Constants::GRID_NUM_COLUMNS)
            found.cells[found.count++] = static_cast<std::int16_t>(cellAt(row, column));
    }
    return found;
}

constexpr auto NEIGHBOURS = [] {
    std::array<Neighbours, GRID_NUM_CELLS> table{};
    for (int cell = 0; cell < GRID_NUM_CELLS; ++cell)
        table[cell] = findNeighbours(cell);
    return table;
}();

} // namespace

const Neighbours& neighboursOf(int cell) {
    return NEIGHBOURS[cell];
}

} // namespace zumbary

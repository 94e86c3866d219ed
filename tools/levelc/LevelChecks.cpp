/*
 * Rejects levels that parse well but would not play well. One check looks at a single level, using
 * a Board built from it for the flowers, loose cells and scrolling; the other compares the levels
 * with each other by a normal form of their grids. The second relies on the first, since it needs
 * at least one piece in every grid.
 */
#include "levelc/LevelChecks.h"

#include "model/board/Board.h"

#include <map>
#include <set>
#include <tuple>

namespace zumbary {
namespace {

// Needs a line recorded for each row of the grid, as it looks up the cell's row there. Columns are
// counted from 1 in the message.
LevelError errorAt(const LevelSource& source, int cell, const std::string& fault) {
    return {source.file, source.rowLines[rowOf(cell)],
            "the piece in column " + std::to_string(columnOf(cell) + 1) + " " + fault};
}

// The first flower that cannot be reached from under the board without passing through wax, or NO_CELL.
int firstSealedFlower(const Board& board) {
    // A flood fill from the bottom row. Wax is never marked or expanded, so it blocks the way,
    // while flowers and empty slots both let it pass.
    std::bitset<GRID_NUM_CELLS> reached;
    std::vector<int> pending;
    pending.reserve(GRID_NUM_CELLS);
    for (int column = 0; column < Constants::GRID_NUM_COLUMNS; ++column)
        pending.push_back(cellAt(Constants::GRID_NUM_ROWS - 1, column));
    while (!pending.empty()) {
        const int cell = pending.back();
        pending.pop_back();
        if (reached[cell] || board.codeAt(cell) == Constants::WAX_PLUG)
            continue;
        reached.set(cell);
        pending.insert(pending.end(), neighboursOf(cell).begin(), neighboursOf(cell).end());
    }
    for (int cell = 0; cell < GRID_NUM_CELLS; ++cell)
        if (isFlower(board.codeAt(cell)) && !reached[cell])
            return cell;
    return NO_CELL;
}

// The pieces of a board, placed relative to the first and with the colours numbered as they are met.
using Pattern = std::vector<std::tuple<double, double, int>>;

// Two levels get equal patterns when one is the other shifted or recoloured; negating x covers the
// mirror image. The set sorts by height and then x, so pieces are numbered in the same order
// wherever they stand.
Pattern patternOf(const ZumbaryLevel& level, bool mirrored) {
    std::set<Pattern::value_type> pieces;
    for (int cell = 0; cell < std::ssize(level.StartingGrid); ++cell)
        if (const Point at = cellCentre(cell); level.StartingGrid[cell] != EMPTY_SLOT)
            pieces.emplace(at.y, mirrored ? -at.x : at.x, level.StartingGrid[cell]);

    Pattern pattern;
    // Wax holds number 0 from the start, so it can't be taken for a colour. Other codes get 1, 2
    // and so on: 5, 2, 5 becomes 1, 2, 1.
    std::map<int, int> numbers{{Constants::WAX_PLUG, 0}};
    const auto& first = *pieces.begin();
    for (const auto& [y, x, code] : pieces)
        pattern.emplace_back(y - std::get<0>(first), x - std::get<1>(first),
                             numbers.try_emplace(code, static_cast<int>(numbers.size())).first->second);
    return pattern;
}

} // namespace

void checkLevel(const LevelSource& source) {
    Board board(source.level);
    if (source.name.empty() || source.idea.empty())
        throw LevelError(source.file, source.line, "a level needs a name and an 'idea:' line");
    if (board.startingFlowers() == 0)
        throw LevelError(source.file, source.line, "the level has no flowers");
    if (const std::vector<int> loose = board.looseCells(); !loose.empty())
        throw errorAt(source, loose.front(), "does not hang from the top row");
    if (const int sealed = firstSealedFlower(board); sealed != NO_CELL)
        throw errorAt(source, sealed, "is sealed in by wax");
    // The rows on screen are counted only after the scroll to the start, so a tall board passes if
    // its scroll setting hides enough of it.
    board.scrollToStart();
    if (board.GetRowsOnScreen() > MOST_ROWS_ON_SCREEN)
        throw LevelError(source.file, source.line, "a board of more than 13 rows needs a 'scroll:' line");
}

void checkAllDifferent(const std::vector<LevelSource>& levels) {
    std::map<Pattern, const LevelSource*> seen;
    for (const LevelSource& source : levels) {
        // The smaller of a pattern and its mirror image is the same for both, so one map lookup
        // finds either.
        const auto [earlier, isNew] =
            seen.try_emplace(std::min(patternOf(source.level, false), patternOf(source.level, true)), &source);
        if (!isNew)
            throw LevelError(source.file, source.line,
                             "this is '" + earlier->second->name + "' recoloured, mirrored or shifted");
    }
}

} // namespace zumbary

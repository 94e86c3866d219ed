/*
 * Turns letters into the numeric cell codes that the board model uses. A line is read letter by
 * letter, and a board is one flat list of such rows joined end to end, in the order given.
 */
#include "levelc/BoardText.h"

#include "model/board/Cells.h"

#include <stdexcept>
#include <string>

namespace zumbary {
namespace {

int codeOf(char letter) {
    constexpr std::string_view COLOUR_LETTERS = "RYPWVOB"; // in the order of the colour codes
    if (const auto colour = COLOUR_LETTERS.find(letter); colour != std::string_view::npos)
        return static_cast<int>(colour);
    switch (letter) {
    case '*': return Constants::FLOWER_TYPE_CHAMELEON;
    case '#': return Constants::WAX_PLUG;
    case '.': return EMPTY_SLOT;
    default: throw std::invalid_argument(std::string("'") + letter + "' is not a cell; use R Y P W V O B * # or .");
    }
}

} // namespace

std::vector<int> parseBoardRow(std::string_view line) {
    std::vector<int> codes;
    for (const char letter : line)
        if (letter != ' ')
            codes.push_back(codeOf(letter));
    return codes;
}

std::vector<int> parseBoard(const std::vector<std::string_view>& rows) {
    std::vector<int> grid;
    for (const std::string_view line : rows) {
        std::vector<int> row = parseBoardRow(line);
        // Brings each row to the grid's width so that cell numbers stay right: "R Y" gives 0, 1
        // and then empty slots. A longer row loses its extra cells here.
        row.resize(Constants::GRID_NUM_COLUMNS, EMPTY_SLOT);
        grid.insert(grid.end(), row.begin(), row.end());
    }
    return grid;
}

} // namespace zumbary

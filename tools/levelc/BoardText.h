// Boards as text, for level sources and tests: one line to a row, one letter to a cell, blanks ignored.
//
//   R red   Y yellow   P pink   W white   V violet (purple)   O orange   B blue
//   * chameleon   # wax   . empty
#pragma once

#include <string_view>
#include <vector>

namespace zumbary {

// The codes of the cells on one line. Throws std::invalid_argument for a letter that means nothing.
std::vector<int> parseBoardRow(std::string_view line);
// A starting grid from rows that may stop short of the right wall.
std::vector<int> parseBoard(const std::vector<std::string_view>& rows);

} // namespace zumbary

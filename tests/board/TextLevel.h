// A level from a few rows of text; levelc/BoardText.h lists the letters.
#pragma once

#include "levelc/BoardText.h"
#include "model/board/Board.h"

namespace zumbary {

inline ZumbaryLevel textLevel(const std::vector<std::string_view>& rows) {
    return {.StartingGrid = parseBoard(rows)};
}

} // namespace zumbary

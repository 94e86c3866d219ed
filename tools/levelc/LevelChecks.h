// What makes a well-formed level unfit for the game. Each check throws a LevelError that points at the
// line to mend.
#pragma once

#include "levelc/LevelSource.h"

namespace zumbary {

// A taller board would start with the bar almost upon it, and has to scroll.
inline constexpr int MOST_ROWS_ON_SCREEN = 13;

// It has a name, an idea and flowers; it fits the screen; every piece hangs from the top row; no flower
// is sealed in by wax.
void checkLevel(const LevelSource& source);
// No level is an earlier one recoloured, mirrored or shifted.
void checkAllDifferent(const std::vector<LevelSource>& levels);

} // namespace zumbary

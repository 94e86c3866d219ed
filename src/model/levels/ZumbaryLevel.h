// One level as the level file gives it, with the default of every field that the file may leave out.
#pragma once

#include <vector>

namespace zumbary {

inline constexpr int WIN_CONDITION_CLEAR_ALL = 0;
inline constexpr int WIN_CONDITION_TARGET_SCORE = 1;

struct ZumbaryLevel {
    static constexpr int NEVER_SCROLLS = 255;

    std::vector<int> StartingGrid; // cell codes, row by row from the top; cells beyond its end are empty
    int iMinHoneyCells = 4;
    int iMaxHoneyCells = 8;
    int iBarSpeed = 180; // seconds from the bottom of the board to the top
    int iScrollMinVisibleRows = NEVER_SCROLLS;
    int iMaxNumFlowerSwaps = 10;
    int iWinCondition = WIN_CONDITION_CLEAR_ALL;
    int iWinConditionValue = 0; // flowers that may remain, or the score to reach

    friend bool operator==(const ZumbaryLevel&, const ZumbaryLevel&) = default;
};

} // namespace zumbary

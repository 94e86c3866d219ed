// The rules of a level that lie around the board: the bar, winning, the medal, the swaps and the timetable
// of the honey cells. The level controller and the level simulator both play by these.
//
// A bar's y is in board units (see Cells.h) and measured on screen: BOARD_VISIBLE_HEIGHT at the start,
// 0 at the top.
#pragma once

#include "model/board/Board.h"

namespace zumbary {

// Seconds that the board takes to scroll; no flower can be fired meanwhile.
inline constexpr double BOARD_SCROLL_TIME = 1;
// Seconds of each half of a swap.
inline constexpr double FLOWER_SWAP_TIME = 0.1;
inline constexpr double HONEY_LIFE_TIME = 30;

// Where the bar stands with that many seconds to go to the top.
double barYAt(const ZumbaryLevel& level, double secondsToTop);
// The seconds of bar travel that a scroll of that many rows gives back.
double scrollSeconds(const ZumbaryLevel& level, int rows);
// Whether a bar at `barY` has reached the lowest cell, or the line `failY` that it may never pass.
bool barMeetsFlowers(const Board& board, double barY, double failY = 0);

bool CheckWinCondition(const ZumbaryLevel& level, const Board& board, int score);
// One of PLAYER_PERFORMANCE_*, for a level won with that much of its time budget used.
int medalFor(int startingFlowers, double secondsUsed);
int swapsFor(const ZumbaryLevel& level, bool swapsy);

// The first honey cell is due FIRST_DELAY seconds after the flowers are dealt, the others `interval` apart.
struct HoneyCellPlan {
    static constexpr double FIRST_DELAY = HONEY_LIFE_TIME / 2;
    int count = 0;
    double interval = 0;
};

HoneyCellPlan planHoneyCells(const ZumbaryLevel& level, bool honeyBoost, Random& random);

} // namespace zumbary

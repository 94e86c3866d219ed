/*
 * Turns a level's numbers into the bar's position, the win, the medal, the swaps and the honey
 * timetable. Nothing is kept between calls: results follow from the arguments and, for honey
 * cells, the random source. Despite its name, iBarSpeed is a time: the seconds that the bar takes
 * over the whole visible height.
 */
#include "model/board/LevelRules.h"

#include "engine/Random.h"

#include <cmath>

namespace zumbary {

double barYAt(const ZumbaryLevel& level, double secondsToTop) {
    return BOARD_VISIBLE_HEIGHT * secondsToTop / level.iBarSpeed;
}

// The inverse of barYAt for a distance. The visible height is 16 rows, so at an iBarSpeed of 160 a
// scroll of 3 rows gives back 30 seconds.
double scrollSeconds(const ZumbaryLevel& level, int rows) {
    return rows * FLOWER_ROW_HEIGHT / BOARD_VISIBLE_HEIGHT * level.iBarSpeed;
}

bool barMeetsFlowers(const Board& board, double barY, double failY) {
    // The bar is measured on screen but the flowers from the top of the whole board, so the
    // scrolled rows are added: with 2 rows out, a bar at 500 counts as 688.
    return std::max(failY, board.GetFlowerCollisionHeight()) >= barY + board.scrollOffset() * FLOWER_ROW_HEIGHT;
}

bool CheckWinCondition(const ZumbaryLevel& level, const Board& board, int score) {
    switch (level.iWinCondition) {
    case WIN_CONDITION_CLEAR_ALL: return board.GetBoardCleared(level.iWinConditionValue);
    case WIN_CONDITION_TARGET_SCORE: return score >= level.iWinConditionValue;
    default: return false;
    }
}

int medalFor(int startingFlowers, double secondsUsed) {
    // Part seconds are dropped in the player's favour, and a win in under one second is gold
    // without a division by zero.
    const double seconds = std::trunc(secondsUsed);
    if (seconds <= 0 || startingFlowers / seconds >= Constants::PLAYER_PERFORMANCERANK_GOLD)
        return Constants::PLAYER_PERFORMANCE_GOLD;
    return startingFlowers / seconds >= Constants::PLAYER_PERFORMANCERANK_SILVER ? Constants::PLAYER_PERFORMANCE_SILVER
                                                                                 : Constants::PLAYER_PERFORMANCE_BRONZE;
}

int swapsFor(const ZumbaryLevel& level, bool swapsy) {
    return level.iMaxNumFlowerSwaps * (swapsy ? 2 : 1);
}

HoneyCellPlan planHoneyCells(const ZumbaryLevel& level, bool honeyBoost, Random& random) {
    const int factor = honeyBoost ? 2 : 1;
    const int least = level.iMinHoneyCells * factor;
    // A maximum below the minimum gives way to it, which keeps the range drawn from at least 1.
    const int most = std::max(least, level.iMaxHoneyCells * factor);
    const int count = least + random.below(most + 1 - least);
    if (count <= 0)
        return {};
    // With an iBarSpeed of 135 and 4 cells the interval is 30, so they fall due at 15, 45, 75 and
    // 105 seconds.
    return {count, (level.iBarSpeed - HoneyCellPlan::FIRST_DELAY) / count};
}

} // namespace zumbary

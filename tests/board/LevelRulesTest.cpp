/*
 * Pins the rules that judge a level: medals, winning, the bar reaching the flowers, and the plan
 * for honey cells. The tests call free functions with small boards or settings, and many pick
 * values on both sides of a limit.
 */
#include "model/board/LevelRules.h"
#include "TextLevel.h"
#include "engine/Random.h"

#include <gmock/gmock.h>

#include <set>

namespace zumbary {
namespace {

using namespace Constants;

TEST(LevelRules, MedalsGoByFlowersPerWholeSecond) {
    // 20.9 s counts as 20, so 15 flowers give 0.75 per second and gold; at 21 s the rate is about
    // 0.71 and only silver.
    EXPECT_EQ(medalFor(15, 20.9), PLAYER_PERFORMANCE_GOLD);
    EXPECT_EQ(medalFor(15, 21), PLAYER_PERFORMANCE_SILVER);
    EXPECT_EQ(medalFor(8, 20), PLAYER_PERFORMANCE_SILVER);
    EXPECT_EQ(medalFor(5, 20), PLAYER_PERFORMANCE_BRONZE);
    // Less than one whole second earns gold even without flowers.
    EXPECT_EQ(medalFor(0, 0.9), PLAYER_PERFORMANCE_GOLD);
}

TEST(LevelRules, WinConditions) {
    const Board board(textLevel({"R#*"}));
    EXPECT_FALSE(CheckWinCondition({.iWinConditionValue = 1}, board, 1000));
    EXPECT_TRUE(CheckWinCondition({.iWinConditionValue = 2}, board, 0));
    // Condition 1 looks at the score: 99 falls short of 100 even on an empty board.
    EXPECT_FALSE(CheckWinCondition({.iWinCondition = 1, .iWinConditionValue = 100}, Board(), 99));
    EXPECT_TRUE(CheckWinCondition({.iWinCondition = 1, .iWinConditionValue = 100}, board, 100));
    EXPECT_FALSE(CheckWinCondition({.iWinCondition = 2}, Board(), 100));
}

TEST(LevelRules, TheBarMeetsTheLowestCellOnScreen) {
    ZumbaryLevel level = textLevel({"R", "R", "R", "#"});
    level.iScrollMinVisibleRows = 2;
    Board board(level);
    board.scrollToStart();
    EXPECT_FALSE(barMeetsFlowers(board, 142));
    EXPECT_TRUE(barMeetsFlowers(board, 141));
    EXPECT_TRUE(barMeetsFlowers(Board(), 80, 86));
    EXPECT_DOUBLE_EQ(barYAt(level, 90 + scrollSeconds(level, 2)), 752 + 2 * 94);
}

TEST(LevelRules, HoneyCellsSpreadOverTheBarTime) {
    Random random(1);
    std::set<int> counts;
    // Fifty draws from a fixed seed are enough for each possible count to turn up.
    for (int i = 0; i < 50; ++i) {
        const HoneyCellPlan plan = planHoneyCells({.iMinHoneyCells = 1, .iMaxHoneyCells = 2}, true, random);
        counts.insert(plan.count);
        EXPECT_DOUBLE_EQ(plan.interval * plan.count, 165);
    }
    EXPECT_THAT(counts, testing::ElementsAre(2, 3, 4));
    EXPECT_EQ(planHoneyCells({.iMinHoneyCells = 0, .iMaxHoneyCells = 0}, true, random).count, 0);
}

} // namespace
} // namespace zumbary

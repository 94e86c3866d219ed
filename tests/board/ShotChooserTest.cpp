/*
 * Checks which shot chooseMove() picks on small boards, and when it swaps the two flowers first.
 */
#include "playtest/player/ShotChooser.h"
#include "TextLevel.h"

#include <gtest/gtest.h>

namespace zumbary {
namespace {

using namespace Constants;

TEST(ShotChooser, PrefersTheMatchThatCutsAStem) {
    // Red matches on both sides, but only the left pair carries a stem, whose three flowers drop
    // when it goes.
    Board board(textLevel({"RR....RRR", "B", "Y", "B"}));
    const Turn turn{.current = {FLOWER_TYPE_RED}};
    const Move move = chooseMove(board, turn);
    const int cell = fireAt(board, turn, move.angle).finish(board, FRAME_SECONDS).cell;
    EXPECT_EQ(board.land(cell, turn.current).dropped.size(), 3u);
}

TEST(ShotChooser, SwapsOnlyForABetterShotAndOnlyIfAllowed) {
    const Board board(textLevel({"BBBBBB..R"}));
    EXPECT_TRUE(chooseMove(board, {.current = {FLOWER_TYPE_RED}, .next = FLOWER_TYPE_BLUE, .maySwap = true}).swapFirst);
    EXPECT_FALSE(chooseMove(board, {.current = {FLOWER_TYPE_RED}, .next = FLOWER_TYPE_BLUE}).swapFirst);
    // Blue is already in hand, so swapping to red would gain nothing.
    EXPECT_FALSE(
        chooseMove(board, {.current = {FLOWER_TYPE_BLUE}, .next = FLOWER_TYPE_RED, .maySwap = true}).swapFirst);
}

} // namespace
} // namespace zumbary

/*
 * Checks how a fired flower travels until it touches a piece, wax or the top row. Each test takes
 * a new flight from fire() and either steps it with update(), which yields a contact once the
 * flight ends, or runs it out with finish(). Both ways must agree on the cell and the time flown.
 */
#include "model/board/Flight.h"
#include "TextLevel.h"

#include <gtest/gtest.h>

namespace zumbary {
namespace {

constexpr double FRAME = 1.0 / 60;
constexpr Point PIVOT = launcherPivot(BOARD_VISIBLE_HEIGHT);

Flight fire(double angle) {
    return {launchPoint(PIVOT, angle), angle, flightSpeed(2048)};
}

TEST(Flight, StopsAtTheFirstPieceOrTheTopRow) {
    EXPECT_EQ(fire(0).finish(Board(), FRAME).cell, 6);

    const Contact onFlower = fire(0).finish(Board(textLevel({"......#", "......R"})), FRAME);
    EXPECT_EQ(onFlower.cell, cellAt(2, 6));
    EXPECT_FALSE(onFlower.hitWax);
    EXPECT_TRUE(fire(0).finish(Board(textLevel({"......#"})), FRAME).hitWax);
}

TEST(Flight, BouncesOnceAtEachWallWhateverTheFrameRate) {
    for (const double frame : {1.0 / 240, FRAME, 0.6}) {
        Flight flight = fire(LAUNCHER_MAX_ROTATION);
        // The first bounce flips the sign of the angle exactly, so the loop stops there to compare
        // it before finish() adds more bounces.
        while (flight.bounces() == 0)
            ASSERT_FALSE(flight.update(Board(), frame));
        EXPECT_EQ(flight.angle(), -LAUNCHER_MAX_ROTATION);
        EXPECT_EQ(rowOf(flight.finish(Board(), frame).cell), 0);
        EXPECT_NEAR(flight.bounces(), 9, 1);
    }
}

TEST(Flight, FinishingAtOnceEndsWhereFlyingFrameByFrameDoes) {
    const Board board(textLevel({"RRYYBB..RRYYB", "R..YB....R..B", "....B.......B", "....#"}));
    for (double angle = -LAUNCHER_MAX_ROTATION; angle < LAUNCHER_MAX_ROTATION; angle += 0.003) {
        Flight stepped = fire(angle);
        std::optional<Contact> contact;
        while (!contact)
            contact = stepped.update(board, FRAME);
        Flight finished = fire(angle);
        ASSERT_EQ(finished.finish(board, FRAME).cell, contact->cell) << angle;
        ASSERT_NEAR(finished.secondsFlown(), stepped.secondsFlown(), 1e-9) << angle;
    }
}

TEST(Flight, ASlowFrameSlowsTheFlower) {
    Flight flight = fire(0);
    const double startY = flight.position().y;
    flight.update(Board(), 0.1);
    // A step of 0.1 s carries the flower only as far as 0.033 s would: 2 * 2048 * 0.033 / 3.3 =
    // 40.96.
    EXPECT_NEAR(startY - flight.position().y, 2 * 2048 * 0.033 / 3.3, 1e-6);
}

} // namespace
} // namespace zumbary

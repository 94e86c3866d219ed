// The levels are tuned on the simulator, so it has to keep the pace of the real play screen.

#include "flow/LevelFixture.h"
#include "level/play/RisingBar.h"
#include "playtest/levels/Simulator.h"

namespace zumbary {
namespace {

constexpr Skill STEADY{.aimSeconds = 0.5};

// With one colour and one angle, neither side has anything to leave to chance.
class SimulatorPace : public LevelFixture {
protected:
    void expectTheSamePlay(const ZumbaryLevel& record, Strategy strategy) {
        const PlayResult simulated = simulatePlay(record, STEADY, 0, strategy);
        startLevel(record);
        int shots = 0;
        while (level().waitForTurn()) {
            game().wait(STEADY.aimSeconds - FRAME_SECONDS); // The tap takes a frame.
            if (!gameController().takesTouches())
                continue;
            level().shoot(strategy(board(), {}).angle);
            ++shots;
        }
        EXPECT_EQ(shots, simulated.shots);
        if (simulated.won) {
            EXPECT_NEAR(gameController().bar().timeBudgetUsed(), simulated.seconds, shots * FRAME_SECONDS / 2);
        }
    }
};

TEST_F(SimulatorPace, AWinByBankShotsTakesAsLong) {
    ZumbaryLevel record = textLevel({"R.R.R.R.R.R.R"});
    record.iBarSpeed = 60;
    expectTheSamePlay(record, [](const Board& board, const Turn&) { return chooseMove(board, {}); });
}

TEST_F(SimulatorPace, TheBarAllowsAsManyShotsAfterAScroll) {
    std::vector<std::string_view> rows(12, "......R");
    rows[0] = "R.....#";
    ZumbaryLevel record = textLevel(rows);
    record.iScrollMinVisibleRows = 8;
    record.iBarSpeed = 60;
    expectTheSamePlay(record, [](const Board&, const Turn&) { return Move{}; });
}

} // namespace
} // namespace zumbary

// The bar as the level's clock: its warnings, the last chance, ice and scrolling.
#include "level/play/RisingBar.h"

#include "flow/LevelFixture.h"
#include "level/play/LevelEnding.h"
#include "level/play/Shot.h"
#include "ui/RuduAnimation.h"

namespace zumbary {
namespace {

constexpr double FRAMES = 0.04;
// A tap on a control takes a few frames.
constexpr double TAP = 0.1;

class RisingBarTest : public LevelFixture {
protected:
    RisingBarTest() {
        prepareSave([](ZumbaryPlayer& player) { player.UpdateCoins(5000); });
    }
    RisingBar& bar() { return gameController().bar(); }
    double secondsToLastChance() {
        return secondsUntil([this] { return controller().overlay() != nullptr; });
    }
    double secondsToMove() {
        return secondsUntil([this, from = bar().y()] { return bar().y() != from; });
    }
    void buy(std::string_view picture) {
        game().tap(Target::named(std::string(picture)));
        ASSERT_TRUE(game().waitUntil([this] { return controller().overlay() == nullptr; }));
    }
};

// The top row's lower flowers hang a sixteenth of the way down.
TEST_F(RisingBarTest, RuduWorriesThenDespairsAndBoughtTimePushesTheBarBack) {
    startLevel(endlessLevel(32));
    const auto secondsToFace = [this](int state) {
        return secondsUntil([&] { return screen().m_RuduAnim.state() == state; });
    };
    EXPECT_NEAR(secondsToFace(RuduAnimation::RUDU_STATE_WORRY), 30 - 7, FRAMES);
    EXPECT_NEAR(secondsToFace(RuduAnimation::RUDU_STATE_SAD), 0.6 * 7, FRAMES);
    EXPECT_NEAR(secondsToLastChance(), 0.4 * 7, FRAMES);
    EXPECT_TRUE(hears("GameLose"));
    EXPECT_FALSE(showsName("PauseButton"));

    buy("ExtraTimeIcon_L_10");
    EXPECT_EQ(screen().m_RuduAnim.state(), RuduAnimation::RUDU_STATE_CHEER);
    game().wait(1);
    EXPECT_NEAR(bar().y(), BOARD_VISIBLE_HEIGHT * 12 / 32, 2);
    EXPECT_NEAR(secondsToLastChance(), 10, 2 * FRAMES);
    EXPECT_EQ(bar().timeBudgetLeft(), 0);
}

TEST_F(RisingBarTest, TimeBoughtBeyondAWholeRiseIsSpentWaitingAtTheBottom) {
    startLevel(endlessLevel(16));
    secondsToLastChance();
    buy("ExtraTimeIcon_L_30");
    game().wait(1.1);
    EXPECT_NEAR(bar().y(), BOARD_VISIBLE_HEIGHT, 0.01);
    EXPECT_NEAR(secondsToMove(), 1 + 30 - 16 - 0.1, 2 * FRAMES);
}

TEST_F(RisingBarTest, ALandingAtTheBarBringsTheLastChanceAndPlayGoesOnAfterIt) {
    std::vector<std::string_view> rows(15, ". . . . . . #");
    rows[0] = "R . . . . . #";
    startLevel(quietLevel(rows));
    game().wait(6);
    level().shoot(0);
    EXPECT_LT(secondsToLastChance(), 0.3);
    buy("ExtraTimeIcon_L_30");
    EXPECT_TRUE(level().waitForTurn());
    game().wait(1.5);
    EXPECT_EQ(controller().overlay(), nullptr);
}

TEST_F(RisingBarTest, AFlowerThatLandsWhileBoughtTimePushesTheBarBackIsJudgedByWhereThatEnds) {
    std::vector<std::string_view> rows(12, ". . . . . . #");
    rows[0] = "R . . . . . #";
    startLevel(quietLevel(rows, 64));
    const double metAt = board().GetFlowerCollisionHeight();
    secondsUntil([&] { return bar().y() < metAt + 1; });
    level().shoot(0);
    secondsToLastChance();
    ASSERT_EQ(board().flowersLeft(), 1);

    game().tap(Target::named("ExtraTimeIcon_L_10"));
    game().wait(1.1);
    EXPECT_EQ(board().flowersLeft(), 2);
    EXPECT_EQ(controller().overlay(), nullptr);
    EXPECT_NEAR(bar().y(), metAt + BOARD_VISIBLE_HEIGHT * 10 / 64, 4);
}

TEST_F(RisingBarTest, AFlowerInFlightDoesNotLandOnceTheLevelIsLost) {
    std::vector<std::string_view> rows(12, "#");
    rows[0] = "R R R R R R R R R R R R R";
    startLevel(quietLevel(rows, 32)); // The bar meets the wax after 9 s.
    game().wait(8.8);
    level().shoot(0);
    loseLevel();
    game().wait(2);
    EXPECT_EQ(board().flowersLeft(), 13);
}

TEST_F(RisingBarTest, IceStopsTheBarAndTheBudgetForElevenAndAHalfSecondsFromTheLastBomb) {
    ownPowerUps({0, 0, 3});
    startLevel(endlessLevel());
    play("tap @PowerUp1");
    const double budget = bar().timeBudgetLeft();
    EXPECT_NEAR(secondsToMove(), 11.5, FRAMES);
    EXPECT_NEAR(bar().timeBudgetLeft(), budget, FRAMES);
    EXPECT_FALSE(showsName("Ice01") || showsName("Ice02"));

    play("tap @PowerUp1\nwait 3\ntap @PowerUp1");
    // A pause neither counts nor lets the bar slip.
    const double frozenAt = bar().y();
    play("wait 5\nbackground\nwait 20\nforeground\ntap @CloseButton");
    EXPECT_NEAR(secondsUntil([&] { return bar().y() != frozenAt; }), 6.5, TAP);
}

// The bar met the flowers 6 s into a 180 s rise, so 10 s bought leave it 4 s to wait at the bottom. Under
// ice that wait runs while the ice lasts, as the rise would, rather than after it.
TEST_F(RisingBarTest, AWaitAtTheBottomRunsUnderTheIce) {
    ownPowerUps({0, 0, 3});
    std::vector<std::string_view> rows(15, ". . . . . . #");
    rows[0] = "R . . . . . #";
    startLevel(quietLevel(rows));
    game().wait(6);
    play("tap @PowerUp1");
    level().shoot(0);
    const double met = secondsToLastChance();
    ASSERT_LT(met, 0.5);
    buy("ExtraTimeIcon_L_10");
    game().wait(1.1);
    ASSERT_NEAR(bar().y(), BOARD_VISIBLE_HEIGHT, 0.01);
    // Its first step, at the end of the wait, may take it a frame's travel up before the ice stops it.
    const double rises = secondsUntil([this] { return bar().y() < BOARD_VISIBLE_HEIGHT - 1; });
    EXPECT_NEAR(met + 1.1 + rises, 11.5 + 180.0 / BOARD_VISIBLE_HEIGHT, 2 * FRAMES);
}

TEST_F(RisingBarTest, AScrollTakesTheBarDownWithItButNeverBelowTheBottom) {
    ZumbaryLevel record = quietLevel({". . . . . . R", ". . . . . . #", ". . . . . . R", ". . . . . . R",
                                      ". . . . . . #", ". . . . . . R", ". . . . . . R"});
    record.iScrollMinVisibleRows = 3;
    for (const double waited : {40, 0}) {
        startLevel(record);
        EXPECT_EQ(board().scrollOffset(), 4);
        game().wait(waited);
        level().shoot(0);
        secondsUntil([this] { return board().scrollOffset() == 2; });
        const double before = bar().y();
        EXPECT_NEAR(secondsUntil([this] { return gameController().shot().mayFire(); }), 1, FRAMES);
        EXPECT_NEAR(bar().y(), std::min(before + 2 * FLOWER_ROW_HEIGHT, BOARD_VISIBLE_HEIGHT), 1);
        EXPECT_LT(secondsToMove(), FRAMES);
        changeTo(Constants::MENU_MAP);
    }
}

} // namespace
} // namespace zumbary

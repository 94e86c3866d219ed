// Pausing, replaying and leaving a level at its most awkward moments.
#include "engine/display/Graveyard.h"
#include "engine/tween/TweenClock.h"
#include "flow/LevelFixture.h"
#include "level/play/Ammunition.h"
#include "level/play/LevelEnding.h"
#include "level/play/RisingBar.h"
#include "level/play/Shot.h"
#include "level/screen/LaserGuide.h"
#include "level/screen/Launcher.h"
#include "ui/GameScore.h"

namespace zumbary {
namespace {

using namespace Constants;

// A point in a level's life at which the tests pause it. The script leads there from the start of
// the level, or from the first turn if inPlay is set.
struct Moment {
    const char* name;
    bool inPlay;
    // On the desktop's screen, 385 300 is straight above the launcher.
    const char* script;
};

// The waits are tuned to the level of openTestLevel, so a change to its rows or to the timing of
// play can move a script off its moment. The last three play the level to its end and differ only
// in how far into the ending they stop: 0.5, 3 and 7 seconds.
const Moment MOMENTS[] = {
    {"Spawning", false, ""},
    {"Intro", false, "expect \"Get set…Go!\""},
    {"Flight", true, "tap 385 300\nwait 0.3"},
    {"Swap", true, "tap @NextProjectileCounter"},
    {"Loading", true, "tap @PowerUp1"},
    {"Freeze", true, "tap @PowerUp2\ntap @PowerUp3\nwait 2"},
    {"Scroll", true, "wait 16\ntap 385 300\nwait 1.4"},
    {"Outro", true, "play\nwait 0.5"},
    {"SwapBonus", true, "play\nwait 3"},
    {"TimeBonus", true, "play\nwait 7"},
};

class InterruptionTest : public LevelFixture, public testing::WithParamInterface<Moment> {
protected:
    // The Loading and Freeze moments tap power-ups, which the player must own by then.
    InterruptionTest() { ownPowerUps({1, 0, 1, 1}); }

    void openTestLevel() {
        ZumbaryLevel record =
            textLevel({". . . . . . R", ". . . . . . R", ". . . . . . #", ". . . . . . R", ". . . . . . R"});
        // The board has five rows, more than the three that must stay visible, which leaves room
        // for the Scroll moment.
        record.iScrollMinVisibleRows = 3;
        record.iWinCondition = WIN_CONDITION_TARGET_SCORE;
        record.iWinConditionValue = 60;
        openLevel(TEST_LEVEL, record);
    }

    void pauseAtTheMoment() {
        openTestLevel();
        if (GetParam().inPlay)
            level().waitForTurn();
        play(GetParam().script);
        // Begun just before the pause and one second long, so it is still pending when the pause
        // comes.
        m_bystander = delayedCall(m_owner, 1, [] {});
        play("key menu\nexpect \"Paused\"");
        ASSERT_TRUE(m_bystander.paused());
    }

    // Where everything on the play screen is.
    std::vector<Rect> stillLife() {
        std::vector<Rect> areas;
        // Limited to the screen's own objects, since the pause dialog above may change while the
        // level beneath must not.
        for (const Sighting& sighting : objectsOnScreen(game().stage()))
            if (screen().contains(*sighting.object))
                areas.push_back(sighting.area);
        return areas;
    }

    // The timers and display objects that there are between two screens.
    std::pair<int, int> leaveAndTakeStock(std::string_view script) {
        play(script);
        // For a moment there is no screen at all; waiting for it makes sure that the old one is
        // really gone before the map is awaited.
        EXPECT_TRUE(game().waitUntil([this] { return controller().screen() == nullptr; }));
        waitForScreen(MENU_MAP);
        // Gives whatever was left behind time to finish, so that only what would stay is counted.
        game().wait(10);
        requestMenu(controller(), MENU_GAME);
        // The count is taken at the same point of the change to the game screen each time.
        // Elsewhere the map's own timers and objects would make two counts differ.
        EXPECT_TRUE(game().waitUntil([this] { return !showsName("mapCoins") && bannerUp(); }));
        game().wait(0.4);
        return {TweenClock::get().count(), Graveyard::get().objectCount()};
    }

    // The bystander hangs on this and not on a screen, so leaving a level does not end it by
    // itself.
    Owner m_owner;
    Tween m_bystander; // A timer that is not the level's.
};

TEST_P(InterruptionTest, APauseHoldsEverythingAndTheLevelGoesOnAfterIt) {
    pauseAtTheMoment();
    const auto before = stillLife();
    // A touch, a trip to the background and 20 seconds must all leave every rectangle where it
    // was.
    play("tap 385 100\nbackground\nforeground\nwait 20");
    EXPECT_EQ(stillLife(), before);

    // 1.1 seconds are enough for the bystander's one second, so it must have run on and finished.
    play("tap @CloseButton\nwait 1.1");
    EXPECT_FALSE(m_bystander.active());
    // At the moments after the win the ending is already under way and finishes alone; at the
    // others the level still has to be won.
    if (!gameController().ending().isRunning())
        winLevel();
    openResults();
    EXPECT_TRUE(player().GetLevelSaveData(TEST_LEVEL).bCompleted);
}

TEST_P(InterruptionTest, AReplayStartsAfreshAndRecordsNothing) {
    pauseAtTheMoment();
    play("tap \"Replay\"\nwait 0.1");
    // The script has used 0.1 s of the replay, so 8.4 s remain until the first shot is allowed.
    EXPECT_NEAR(secondsUntil([this] { return gameController().shot().mayFire(); }), 2 + 6.5 - 0.1, 0.04);
    game().wait(12);

    EXPECT_FALSE(m_bystander.active());
    // Twelve seconds of play, counted from the first permitted shot, take the bar 12/180 of its
    // way, so 168/180 of the height is left.
    EXPECT_NEAR(gameController().bar().y(), BOARD_VISIBLE_HEIGHT * (180 - 12) / 180, 0.5);
    EXPECT_NEAR(gameController().bar().timeBudgetUsed(), 12, 0.04);
    // The four R of the level are back, whatever had been shot before the pause.
    EXPECT_EQ(board().flowersLeft(), 4);
    EXPECT_EQ(screen().m_GameScore.GetScore(), 0);
    EXPECT_TRUE(showsText("0") && showsText("20") && showsName("Launcher"));
    EXPECT_FALSE(screen().m_Launcher.laser().isOn() || gameController().ammunition().holdsPowerUp());
    EXPECT_FALSE(controller().overlay() || player().GetLevelSaveData(TEST_LEVEL).bPlayed);
    winLevel();
}

TEST_P(InterruptionTest, LeavingLeavesNothingRunningOrPaused) {
    openTestLevel();
    // An uneventful visit gives the counts to compare with, so the test needs no fixed numbers.
    const auto afterAnIdleVisit = leaveAndTakeStock("key menu\ntap \"Map\"");
    // The stock is taken while the game screen is still on its way, so it has to arrive before the
    // map can be asked for again.
    waitForScreen(MENU_GAME);
    changeTo(MENU_MAP);

    pauseAtTheMoment();
    EXPECT_EQ(leaveAndTakeStock("key back"), afterAnIdleVisit);
    EXPECT_FALSE(m_bystander.active());
}

// The moment's name ends the test's name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(, InterruptionTest, testing::ValuesIn(MOMENTS),
                         [](const auto& info) { return info.param.name; });

using BetweenLevelsTest = LevelFixture;

TEST_F(BetweenLevelsTest, ATripToTheBackgroundNeverCostsTheResultsOrTheNextLevel) {
    constexpr std::string_view AWAY = "background\nwait 1\nforeground\n";
    startLevel(quietLevel({". . . . . . R R"}));
    winLevel();
    play("tap @CloseButton"); // Of the achievements; the results follow a moment later.
    play(AWAY);
    expectText("Replay");
    play(AWAY);
    play("tap \"Next\"\nwait 0.5");

    // The pause dialog gives way to the next level's.
    play(AWAY);
    play("expect \"Paused\"\nexpect \"Play\"");
    play(AWAY);
    play("tap \"Play\"");
    EXPECT_TRUE(level().waitForTurn());
    EXPECT_EQ(gameController().activeLevel(), TEST_LEVEL + 1);
    EXPECT_TRUE(showsName("PauseButton"));
}

TEST_F(BetweenLevelsTest, APauseHoldsAReplayThatBeganAtTheResults) {
    startLevel(quietLevel({". . . . . . R R"}));
    winLevel();
    openResults();
    // Twenty seconds are far more than a replay needs before play begins, so a level that was not
    // held would be active by now.
    play("tap \"Replay\"\ntap @PauseButton\nwait 20");
    EXPECT_FALSE(gameController().isGameActive());
    play("tap @CloseButton");
    winLevel();
}

TEST_F(BetweenLevelsTest, AScreenThatWasBuiltInTheBackgroundWaitsPaused) {
    enterMap();
    requestMenu(controller(), MENU_GAME);
    play("background\nwait 20\nforeground\nexpect \"Paused\"");
    // No flowers yet: the board must not have been filled while the game was away.
    EXPECT_FALSE(game().find<GameController>()->board().flowersLeft());
    EXPECT_EQ(play("tap \"Replay\"\nplay"), "won\n");
}

} // namespace
} // namespace zumbary

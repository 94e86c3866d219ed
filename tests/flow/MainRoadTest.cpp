// Long walks through the whole game, by touches alone.
#include "engine/display/Graveyard.h"
#include "engine/tween/TweenClock.h"
#include "flow/DialogFixture.h"
#include "playtest/driver/Traveller.h"

namespace zumbary {
namespace {

using namespace Constants;
using namespace TextLibrary;

// Derives from the plainer FlowFixture and prepares no save, so the game starts as it does for a
// new player. That is why it brings its own short helpers.
class FirstStartTest : public FlowFixture {
protected:
    static ZumbaryPlayer& player() { return ZumbaryPlayer::RetInstance(); }
    static int stage() { return player().GetTutorialSaveData().m_iActiveTutorialStage; }
    void expectText(FixedText text) { game().expect(Target::text(text)); }
    // Lets the Traveller choose the moves until the line shows, for stretches where the exact
    // steps do not matter.
    void playUntil(const std::string& line) {
        Traveller(game()).moveUntil(line, [&] { return showsText(line); });
    }
};

TEST_F(FirstStartTest, LeadsThroughBothLessonsBackToTheMapAndARestartKeepsEverything) {
    play("tap @playbutton\nexpect @story");
    expectText(TUTORIAL_SPEECH_INTRO_TEXT_05);
    play(R"(tap "Collect")");
    expectText(TUTORIAL_SPEECH_MAP_TEXT_01);
    EXPECT_EQ(player().GetCoins(), 1200 + 500);
    play(R"(expect @islandPointer
            tap @land1
            expect @medalPointer
            tap @level0
            expect "Level 1"
            tap "Play")");

    expectText(TUTORIAL_CONTROLS_02);
    ASSERT_EQ(play("play"), "won\n");
    playUntil("Level 1 " + ENDCEREMONY_OVERLAY_COMPLETE);
    for (int line = 3; line <= 8; ++line) {
        expectText(TUTORIAL_SPEECHBUBBLE_GAME_TEXT[line]);
        play(R"(tap "Next")");
    }
    play(R"(wait 2
            tap "Next"
            expect "Level 2"
            tap "Play")");

    expectText(TUTORIAL_SPEECH_GAME_TEXT_10);
    for (const FixedText line :
         {TUTORIAL_SPEECH_GAME_TEXT_11, TUTORIAL_SPEECH_GAME_TEXT_12, TUTORIAL_SPEECH_GAME_TEXT_13}) {
        playUntil(line);
        // Reading about the bomb is not enough: the stage stays until the bomb has been used.
        EXPECT_EQ(stage(), TUTORIAL_STAGE_03_LEVEL);
    }
    ASSERT_EQ(play("play"), "won\n");
    playUntil("Level 2 " + ENDCEREMONY_OVERLAY_COMPLETE);
    play(R"(tap "Map"
            expect "Country 2/10"
            wait 5)");
    // All texts on the map, to be compared after the restart. Both readings come after a wait of
    // five seconds, so that neither catches the map still changing.
    const std::vector<std::string> map = game().texts();
    const int honey = player().GetGlobalHoney();
    EXPECT_GT(honey, 0);

    play("key back");
    ASSERT_FALSE(game().running());
    play("restart\ntap @playbutton\nexpect @mapWorld\nwait 5");
    EXPECT_EQ(game().texts(), map);
    EXPECT_EQ(stage(), TUTORIAL_COMPLETED);
    // The bomb of the second lesson cost 180, and the restart neither refunds it nor charges it
    // again.
    EXPECT_EQ(player().GetCoins(), 1200 + 500 - 180);
    EXPECT_EQ(player().GetGlobalHoney(), honey);
    // Names count from zero and titles from one: level2 is the third level, opened by the second
    // win.
    play("tap @level2\nexpect \"Level 3\"");
}

using MainRoadTest = DialogFixture;

TEST_F(MainRoadTest, AHundredTripsBetweenMapAndLevelLeaveNothingBehind) {
    const auto trip = [this] {
        play("tap @level0\ntap \"Play\"");
        LevelPlayer level(game());
        EXPECT_TRUE(level.waitForTurn());
        level.takeTurn();
        // The long wait gives the level time to be cleared away before anything is counted.
        play("wait 0.5\ntap @PauseButton\ntap \"Map\"\nwait 12");
        // The waves and Rudu keep tweens coming and going, so these are counted at their fewest.
        int timers = std::numeric_limits<int>::max();
        // Takes the lowest count of 300 frames, stepping the game between readings.
        for (int frame = 0; frame < 300; ++frame, game().step())
            timers = std::min(timers, game().engine().tweens().count());
        return std::tuple(Graveyard::get().objectCount(), timers, game().platform().gpu().liveTextures());
    };
    enterMap();
    // The first trip is the measure, not the state before it, because what is loaded once and kept
    // would otherwise look like a leak.
    const auto afterFirst = trip();
    for (int count = 2; count <= 100; ++count)
        ASSERT_EQ(trip(), afterFirst) << "after trip " << count;
}

TEST_F(MainRoadTest, PerseveranceEarnsUndeterredAndDoBetterAndSharingTheBestScoreTwoMore) {
    using namespace AchievementRef;
    goOnline();
    // Low enough to be beaten by any of the wins below: the match and twenty unused swaps alone
    // bring 30 + 20 * 20 = 430.
    gateway->server()->addPlayer("11", "Ben").scores[TEST_LEVEL] = 300;
    startLevel(quietLevel({". . . . . . R R"}, 20));
    for (int loss = 0; loss < 10; ++loss) {
        loseLevel();
        openResults();
        press("Replay");
    }
    // Each win is quicker than the last, and so scores more.
    for (int win = 0; win <= 5; ++win) {
        // Ten losses do not earn Undeterred by themselves; it takes the win that follows them.
        EXPECT_EQ(achieved(Undeterred), win > 0);
        // Six wins beat a score five times, since the first has none to beat. Do_Better is
        // therefore still missing before the sixth.
        EXPECT_FALSE(achieved(Do_Better));
        ASSERT_TRUE(level().waitForTurn());
        // Waits of 6 down to 1 seconds: a second saved is worth 40 points.
        game().wait(6 - win);
        winLevel();
        openResults();
        // The last results stay open, because the sharing button pressed below is on them.
        if (win < 5)
            press("Replay");
    }
    EXPECT_TRUE(achieved(Do_Better));

    // Beating the friend's score is not enough before it has been shared.
    EXPECT_FALSE(achieved(Show_Off) || achieved(Numero_Uno));
    pressPicture("Facebook_idle");
    EXPECT_TRUE(game().waitUntil([] { return achieved(Show_Off); }));
    EXPECT_TRUE(game().waitUntil([] { return achieved(Numero_Uno); })) << play("texts");
}

} // namespace
} // namespace zumbary

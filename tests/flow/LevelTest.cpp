// A level from its load to the next: winning and losing, the introduction, scores, medals and results.
#include "flow/LevelFixture.h"
#include "level/play/LevelEnding.h"
#include "level/play/RisingBar.h"
#include "level/play/Shot.h"
#include "level/screen/SwitchCounter.h"
#include "ui/GameScore.h"

#include <gmock/gmock.h>

namespace zumbary {
namespace {

using namespace Constants;
using namespace testing;

constexpr double FRAMES = 0.04; // The slack of a time that is measured frame by frame.

using LevelTest = LevelFixture;

// The first parameter is the device the game runs as, the second the input method.
class WholeLevelTest : public LevelFixture, public WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(WholeLevelTest, IsLostThenWonByTouchesAndLeadsToTheNext) {
    options.game.device = std::get<0>(GetParam());
    if (std::get<1>(GetParam()) == INPUT_METHOD_SWIPE)
        chooseSwiping();
    startLevel(2);
    // A reference, taken once and read again after both the loss and the win, so the later
    // expectations see what the game has written meanwhile.
    const LevelSaveData& record = player().GetLevelSaveData(2);

    shoot();
    loseLevel();
    expectText(TextLibrary::GAME_RUDU_END_02);
    openResults();
    // A loss counts as played and failed but not as completed, and completion is what opens level
    // 3.
    EXPECT_THAT(std::tuple(record.bPlayed, record.bCompleted, record.iTimesFailed), FieldsAre(true, false, 1));
    EXPECT_FALSE(player().isLevelUnlocked("island1", 3));

    play(R"(tap @CloseButton
            tap "Play")");
    EXPECT_EQ(gameController().activeLevel(), 2);
    EXPECT_EQ(play("play"), "won\n");
    expectText(TextLibrary::GAME_RUDU_END_01);
    openResults();
    // The earlier failure stays on record: winning completes the level without setting the count
    // back.
    EXPECT_THAT(std::tuple(record.bCompleted, record.iTimesFailed), FieldsAre(true, 1));
    EXPECT_EQ(record.iHighScore, screen().m_GameScore.GetScore());
    EXPECT_EQ(record.iHoneyCollected, screen().m_GameScore.GetHoney());
    EXPECT_TRUE(player().isLevelUnlocked("island1", 3));

    play(R"(tap "Next"
            tap "Play")");
    ASSERT_TRUE(level().waitForTurn());
    EXPECT_EQ(player().GetPlayerSaveData().iLastPlayedLevel, 3);
    EXPECT_EQ(screen().m_GameScore.GetScore(), 0);
    // The bar starts at the lower edge of the visible board and its y falls towards 0 as it rises.
    EXPECT_NEAR(gameController().bar().y(), BOARD_VISIBLE_HEIGHT, 1);
}

// Three devices by two input methods make six runs.
INSTANTIATE_TEST_SUITE_P(, WholeLevelTest,
                         Combine(Values("desktop", "iphone5", "android-1080x1920"),
                                 Values(INPUT_METHOD_TAP, INPUT_METHOD_SWIPE)));

TEST_F(LevelTest, PlayStartsFiveAndAHalfSecondsAfterTheLoadUnlessThereIsSomethingToShow) {
    ZumbaryLevel tall = quietLevel({"R", "R", "R", "R", "R", "R"});
    tall.iScrollMinVisibleRows = 4;
    const struct {
        int id;
        ZumbaryLevel record;
        // Counted from the moment the flowers are on the board, not from the tap on Replay. The
        // plain level is thus playable 2 + 5.5 = 7.5 seconds after the tap.
        double seconds;
        // Null where the case has no new feature to show.
        bool TutorialSaveData::*introduced = nullptr;
    } cases[] = {
        {4, quietLevel({"R"}), 5.5},
        {5, tall, 6.5},
        {6, quietLevel({"R #"}), 9.5, &TutorialSaveData::m_bTutorialNewFeatureWaxCell},
        {7, textLevel({"R"}), 13.5, &TutorialSaveData::m_bTutorialNewFeatureHoneyCell},
        {12, quietLevel({"R"}), 10, &TutorialSaveData::m_bTutorialIceBomb},
    };
    for (const auto& [id, record, seconds, introduced] : cases) {
        SCOPED_TRACE(id);
        startLevel(id, record);
        // The flag is cleared after the first start and before Replay, so that the introduction
        // belongs to the measured run. startLevel itself returns too late to time a load.
        if (introduced)
            player().GetTutorialSaveData().*introduced = false;
        play("tap @PauseButton\ntap \"Replay\"");
        EXPECT_NEAR(secondsUntil([this] { return board().flowersLeft() > 0; }), 2, FRAMES);
        // Continues from the frame where the previous measurement stopped, so the two times add
        // up.
        EXPECT_NEAR(secondsUntil([this] { return gameController().isGameActive(); }), seconds, FRAMES);
        EXPECT_TRUE(!introduced || player().GetTutorialSaveData().*introduced);
        changeTo(MENU_MAP);
    }
}

TEST_F(LevelTest, ImpatientTapsHurryTheIntroductionAndTheEndingButNotPastTheResults) {
    prepareSave([](ZumbaryPlayer& player) { player.GetTutorialSaveData().m_bTutorialGildedFlower = false; });
    openLevel(3, quietLevel({". . . . . . R R"}));
    // Taps without pause and returns the game time this took, reckoned as two frames a shot. The
    // limit of 600 ends the loop if the condition never comes true.
    const auto tapUntil = [this](const std::function<bool()>& done) {
        int taps = 0;
        for (; !done() && taps < 600; ++taps)
            level().shoot(0);
        return taps * 2 * HeadlessPlatform::FRAME_SECONDS;
    };
    expectText(TextLibrary::GAME_RUDU_START_01);
    EXPECT_LT(tapUntil([this] { return gameController().isGameActive(); }), 2.5);

    tapUntil([this] { return gameController().ending().isRunning(); });
    // The ending counts the unused swaps down from 20, so a lower number means that Rudu's line is
    // over. Left alone, that line takes 2.5 seconds.
    EXPECT_LT(tapUntil([this] { return screen().m_SwitchCounter.GetSwapsLeft() < 20; }), 0.6);
    tapUntil([this] { return controller().overlay() != nullptr; });
    // One win and still level 3: the taps that went on until the results came up have started
    // neither a replay nor the next level.
    EXPECT_EQ(player().GetAchievementsSaveData(AchievementRef::Veteran).iProgress, 1);
    EXPECT_EQ(LevelData::RetInstance().iActiveLevel, 3);
}

TEST_F(LevelTest, AGroupScoresByItsSizeAndADropEarnsHoney) {
    const struct {
        std::vector<std::string_view> rows;
        // The flower that is fired belongs to the group. Three flowers score 10 apiece, and from
        // the fourth on each scores one more than the one before: 11, 12, 13 and so on. Seven on
        // the board and the one fired make eight, so 30 + 11 + 12 + 13 + 14 + 15 = 95. A dropped
        // piece adds 20 points and one honey.
        int score;
        int honey;
        const char* sound;
    } cases[] = {
        {{". . . . . . R R"}, 30, 0, "FlowerMatch"},
        {{". . . . . R R R"}, 41, 0, "FlowerMatchCombo"},
        {{". . . R R R R R R R"}, 95, 0, "FlowerMatchCombo"},
        // The wax drops, and takes the red flower behind it along.
        {{". . . . . . R R R", ". . . . . . . . #", ". . . . . . . . R"}, 41 + 2 * 20, 2, "FlowerDrop"},
    };
    for (const auto& [rows, score, honey, sound] : cases) {
        startLevel(quietLevel(rows));
        shoot();
        EXPECT_EQ(screen().m_GameScore.GetScore(), score);
        EXPECT_EQ(screen().m_GameScore.GetHoney(), honey);
        // The sound is matched with its file ending, so "FlowerMatch" is not satisfied by
        // "FlowerMatchCombo". GameWin is due in all cases because the shot leaves the board empty.
        EXPECT_TRUE(hears(sound) && hears("FlowerLands") && hears("GameWin")) << sound;
        changeTo(MENU_MAP);
    }
}

TEST_F(LevelTest, TheMedalAndTheBonusesGoByTheTimeAndTheSwapsLeft) {
    const struct {
        double waited;
        int medal;
        int runSeconds;
    } cases[] = {
        {5, PLAYER_PERFORMANCE_GOLD, 3}, {19, PLAYER_PERFORMANCE_SILVER, 3}, {45, PLAYER_PERFORMANCE_BRONZE, 2}};
    for (const auto& [waited, medal, runSeconds] : cases) {
        ZumbaryLevel record = quietLevel({". . R R R R R R R R R R"}, 140);
        // Gives four swaps in play, twice the number in the record.
        record.iMaxNumFlowerSwaps = 2;
        startLevel(record);
        game().wait(waited);
        level().shoot(0);
        // The shot's flight counts as time used, so it is measured and added to the wait.
        const double used = waited + secondsUntil([this] { return gameController().ending().isRunning(); });

        // Rudu's line, four swaps, the bar's run to the top.
        EXPECT_NEAR(secondsUntil([this] { return !gameController().takesTouches(); }), 2.5 + 1.6 + runSeconds + 1.1,
                    FRAMES);
        // Eleven flowers score 146, four swaps 20 each, and a second left on the bar 40. The
        // tolerance of 3 points therefore allows an error of 0.075 seconds.
        EXPECT_NEAR(player().iTotalLevelScore, 146 + 4 * 20 + (140 - used) * 40, 3);
        EXPECT_EQ(player().iLevelPerformanceRank, medal);
        // The save keeps the best medal, so the gold of the first case outlasts the silver and
        // bronze that follow. The order of the cases matters here.
        EXPECT_EQ(player().GetLevelSaveData(TEST_LEVEL).iPerformanceRank, PLAYER_PERFORMANCE_GOLD);
        EXPECT_NEAR(gameController().bar().y(), 0, 0.01);
        openResults();
        play("tap \"Map\"");
        game().wait(1);
        waitForScreen(MENU_MAP);
    }
}

TEST_F(LevelTest, ATargetScoreWinsWithFlowersLeftAndWaxNeverHasToGo) {
    ZumbaryLevel byScore = quietLevel({"R . . . . . R R"});
    byScore.iWinCondition = WIN_CONDITION_TARGET_SCORE;
    // Exactly what the group of three scores, so reaching the target is enough; it need not be
    // passed.
    byScore.iWinConditionValue = 30;
    ZumbaryLevel downToOne = quietLevel({"R . # # . . R R"});
    // The shot leaves one red flower and two wax cells. The level is won all the same, so wax does
    // not count as flowers left.
    downToOne.iWinConditionValue = 1;
    // The last board is the first one without its target score: the same shot leaves one flower,
    // and the level goes on.
    for (const auto& [record, won] :
         {std::pair(byScore, true), {downToOne, true}, {quietLevel({"R . . . . . R R"}), false}}) {
        startLevel(record);
        shoot();
        EXPECT_EQ(gameController().ending().isRunning(), won);
        changeTo(MENU_MAP);
    }
}

TEST_F(LevelTest, HoneyCellsComeOnTimeExpireAndPayWhenMatched) {
    // One short of what the achievement needs, so the single honey cell matched below completes
    // it.
    prepareSave(
        [](ZumbaryPlayer& player) { player.GetAchievementsSaveData(AchievementRef::Oozy_Goodness).iProgress = 49; });
    ZumbaryLevel record = endlessLevel(115);
    // Set after endlessLevel, which asks for no honey cells.
    record.iMinHoneyCells = record.iMaxHoneyCells = 1; // Doubled by the upgrade: 50 s apart.
    startLevel(record);
    const auto showsHoney = [this] { return showsName("HoneyCell"); };
    EXPECT_NEAR(secondsUntil(showsHoney), 14.5, FRAMES);
    // The cell stays for 30.9 seconds and the next takes 19.1 more, which together make the
    // interval of 50. The second one comes 64.5 seconds into play, well within the bar's 115.
    EXPECT_NEAR(secondsUntil(std::not_fn(showsHoney)), 30.9, 0.1);
    EXPECT_NEAR(secondsUntil(showsHoney), 19.1, 0.1);
    // The whole row is red, so a straight shot matches all of it, wherever the honey cell has
    // appeared.
    shoot();
    EXPECT_EQ(screen().m_GameScore.GetHoney(), 1);
    EXPECT_TRUE(achieved(AchievementRef::Oozy_Goodness));
}

TEST_F(LevelTest, AQuickCleanWinEarnsItsAchievementsAndTheRecordsTheirs) {
    constexpr int PALACE = 129;
    // Ten failures make the next win enough for Undeterred. Four beaten scores leave one to go for
    // Do_Better, which the second win supplies.
    prepareSave([](ZumbaryPlayer& player) {
        player.GetLevelSaveData(PALACE).iTimesFailed = 10;
        player.GetLevelSaveData(PALACE).iTimesScoreBeaten = 4;
    });
    startLevel(PALACE, quietLevel({". . . . . . R R"}));
    // Slows the first win, so that the replay below has time left to beat its score with.
    game().wait(2);
    winLevel();
    expectText(OVERLAY_SHAREACHIEVEMENTS);
    using namespace AchievementRef;
    // The match is exact: an achievement too many fails as well. Do_Better is absent since a first
    // win has no score to beat.
    EXPECT_THAT(newlyAchieved, UnorderedElementsAre(No_Swaps, Speedy_Bee, Hot_Shot, Palatial, Undeterred));

    openResults();
    play("tap \"Replay\"");
    winLevel();
    openResults();
    EXPECT_TRUE(achieved(Do_Better));
    // The same level has been won twice: Centurian counts it once, Veteran both times.
    EXPECT_EQ(player().GetAchievementsSaveData(Centurian).iProgress, 1);
    EXPECT_EQ(player().GetAchievementsSaveData(Veteran).iProgress, 2);
}

TEST_F(LevelTest, AWinAtTheLastMomentWithNoSwapsLeftEarnsTheOthers) {
    ZumbaryLevel record = quietLevel({". . . . . . R R"}, 32);
    // Doubled in play as above, so the two taps on the counter use up all the swaps.
    record.iMaxNumFlowerSwaps = 1;
    startLevel(record);
    // The shot leaves after more than 26 of the bar's 32 seconds.
    play("tap @NextProjectileCounter\nwait 0.3\ntap @NextProjectileCounter\nwait 26");
    shoot();
    expectText(OVERLAY_SHAREACHIEVEMENTS);
    using namespace AchievementRef;
    EXPECT_THAT(newlyAchieved, UnorderedElementsAre(All_Swapped_Out, Last_Ditch, Hot_Shot));
}

TEST_F(LevelTest, AMatchOffThreeWallsIsATrickShotAndTwentyDropsADropOut) {
    // Two red rows, so that both shots have something to match. The wax cell hangs from the upper
    // row and stays when the lower one goes.
    startLevel(quietLevel({"R R R R R R R R R R R R R", "# . . . . . . . . . . . .", "R R R R R R R R R R R R R"}));
    shoot(40);
    EXPECT_FALSE(achieved(AchievementRef::Trick_Shot));
    // Flat enough to touch three walls on its way up, which the shot at 40 degrees does not.
    shoot(72);
    EXPECT_TRUE(achieved(AchievementRef::Trick_Shot));
    EXPECT_FALSE(achieved(AchievementRef::Drop_Out));

    changeTo(MENU_MAP);
    // The straight shot passes through the gap in the lower rows and clears the five red flowers
    // at the top. Everything else hung from them: two wax cells and twenty flowers, 22 drops in
    // all.
    startLevel(quietLevel(
        {". . . . R R R R R", ". . . . # . . . #", "R R R R R . . . R R R R R", "R R R R R . . . R R R R R"}));
    shoot();
    EXPECT_TRUE(achieved(AchievementRef::Drop_Out));
}

TEST_F(LevelTest, TheTwentiethShotAtWaxIsWaxy) {
    // A red flower out of reach keeps the level going. Every third shot clears the two before it.
    startLevel(quietLevel({"R # # # # # # # # # # # #", "# # # # # # # # # # # # #"}, 2000));
    int shots = 0;
    // Sweeps through seven angles from -18 to 18 degrees and starts over, to spread the shots
    // across the wax.
    for (; !achieved(AchievementRef::Waxy) && shots < 100; ++shots)
        shoot(-18 + shots % 7 * 6);
    // Fewer than 20 would mean it was earned too early; 100 means that the loop gave up.
    EXPECT_THAT(shots, AllOf(Ge(20), Lt(100)));
}

} // namespace
} // namespace zumbary

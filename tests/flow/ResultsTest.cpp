/*
 * Drives the dialogs at the end of a level and checks what they show, what they store and where
 * they lead. Most tests set the outcome of a level by hand through finishLevel, which opens the
 * results, and then check the timing, the texts and the calls to the score bar. How a dialog was
 * left is read from closings, which starts afresh with each dialog opened. The tutorial stage and
 * the ends of islands change which ways out are open.
 */
#include "flow/DialogFixture.h"
#include "model/server/ServerQuery.h"

namespace zumbary {
namespace {

using namespace testing;
using namespace Constants;
using namespace TextLibrary;

class ResultsTest : public DialogFixture {
protected:
    void finishLevel(int id, bool won, int honey = 25) {
        LevelData::RetInstance().setActiveLevel(id);
        // The level must be active before its data is set up, and the outcome is filled in
        // afterwards so that the setup cannot overwrite it.
        player().InitLevelData();
        player().bLevelSuccess = won;
        player().iTotalLevelScore = 980;
        player().iTotalLevelHoney = honey;
        player().iLevelPerformanceRank = PLAYER_PERFORMANCE_SILVER;
        // The callback stands in for the score bar and notes the kind and length of each call, so
        // a test can tell whether one came twice.
        open(OVERLAY_END_CEREMONY, [this](int kind, double seconds) { scoreBarCalls.emplace_back(kind, seconds); });
    }
    // Pins the moment from both sides: for 10.55 the tab must be missing at 10.5 s and there at
    // 10.65 s.
    void expectLeaderboardAfter(double seconds) {
        game().wait(seconds - 0.05);
        EXPECT_FALSE(showsName("Friends_Tab_active"));
        game().wait(0.15);
        EXPECT_TRUE(showsName("Friends_Tab_active"));
    }
    // The numbers are indexes into the table of lines. Each line must be on screen before "Next"
    // is pressed, so a skipped line fails.
    void readLines(std::initializer_list<int> lines) {
        for (const int line : lines) {
            expectText(TUTORIAL_SPEECHBUBBLE_GAME_TEXT.at(line));
            press("Next");
        }
    }

    std::vector<std::pair<int, double>> scoreBarCalls;
};

TEST_F(ResultsTest, AWinIsCelebratedInFullAndAnEqualScoreIsNoNewBest) {
    enterGame();
    finishLevel(11, true);
    expectLeaderboardAfter(10.55);
    expectText(LEVEL_COMPLETED_POPUP_02);
    EXPECT_THAT(dialogTexts(), IsSupersetOf({"Level 12 Cleared", "Score: 980"}));
    EXPECT_TRUE(showsName("High Score") && showsName("level award_silver"));
    EXPECT_THAT(scoreBarCalls, ElementsAre(Pair(0, 2), Pair(1, 1.5)));
    press("Replay");
    EXPECT_THAT(closings, ElementsAre(Field(&OverlayResult::replay, true)));

    player().GetIslandSaveData("island2").bComplete = true;
    // The same score with no honey makes a shorter ceremony, 5.95 s against 10.55, and is no new
    // best.
    finishLevel(11, true, 0);
    expectLeaderboardAfter(5.95);
    EXPECT_FALSE(showsName("High Score"));
    press("Next");
    EXPECT_THAT(closings, ElementsAre(Field(&OverlayResult::replay, false)));
    // The achievement adds up the scores of both wins, though the second did not raise the high
    // score.
    EXPECT_EQ(player().GetAchievementsSaveData(AchievementRef::Super_Scorer).iProgress, 2 * 980);
}

TEST_F(ResultsTest, AWinIsKeptThoughTheAppEndsBeforeTheCeremonyBegins) {
    enterGame();
    finishLevel(3, true);
    // There is no wait before the restart, so the honey, the score and the report must have been
    // stored as the dialog opened.
    game().restart();
    enterMap();
    EXPECT_EQ(player().GetGlobalHoney(), 25);
    EXPECT_EQ(player().GetLevelSaveData(3).iHighScore, 980);
    EXPECT_TRUE(ServerQuery::isQueued("updateLevelScore"));
}

TEST_F(ResultsTest, AWinCountsOnceWhetherTheAppIsLeftAtItsAchievementsOrNot) {
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left);
        // Each pass has its own level, so that a high score from the first cannot satisfy the
        // second. Honey does carry over, hence the count taken before the win.
        const int id = left ? 3 : 4;
        startLevel(id, quietLevel({". . . . . . R R", ". . . . . . Y"}));
        const int honeyBefore = player().GetGlobalHoney();
        addNewAchievement(AchievementRef::Veteran);
        winLevel();
        expectText(OVERLAY_SHAREACHIEVEMENTS);
        const int honey = player().iTotalLevelHoney;
        const int score = player().iTotalLevelScore;
        // With no honey the comparison below would hold even if nothing had been added.
        ASSERT_GT(honey, 0);

        play(left ? "restart\n wait 1" : "tap @CloseButton\n expect @\"High Score\"");
        EXPECT_EQ(player().GetGlobalHoney(), honeyBefore + honey);
        EXPECT_EQ(player().GetLevelSaveData(id).iHighScore, score);
    }
}

TEST_F(ResultsTest, ALossStoresNothingAndClosesToTheSameLevelEvenAtAnIslandsEnd) {
    enterGame();
    finishLevel(9, false);
    // A loss has no ceremony to sit through, so the leaderboard is there after a quarter of a
    // second.
    expectLeaderboardAfter(0.25);
    expectText(LEVEL_FAILED_POPUP_01);
    EXPECT_THAT(dialogTexts(), AllOf(Contains("Level 10 Failed"), Not(Contains("Next"))));
    EXPECT_FALSE(showsName("Facebook_idle"));
    close();
    EXPECT_THAT(closings, SizeIs(1));
    EXPECT_FALSE(bannerUp() || player().GetIslandLockedCeremony());
    EXPECT_EQ(player().GetGlobalHoney() + player().GetLevelSaveData(9).iHighScore, 0);
}

struct IslandEnd {
    const char* name;
    int island;
    int honey;
    // Whether the level after the island's last one is already unlocked.
    bool nextOpen;
    // The dialog reports its closing and no banner comes up. Otherwise the banner comes in place
    // of the report.
    bool goesOn = false;
    // The ceremony then due is the one for a locked island and not the one for a completed island.
    bool locked = false;
};

class IslandEndTest : public ResultsTest, public WithParamInterface<std::tuple<IslandEnd, const char*>> {};

TEST_P(IslandEndTest, NextCloseAndBackTakeTheSameRoad) {
    const auto& [end, way] = GetParam();
    SCOPED_TRACE(end.name);
    enterGame();
    const IslandInfo& island = ISLAND_DATA[end.island - 1];
    for (int index = 0; index < LEVELS_PER_ISLAND; ++index)
        player().GetLevelSaveData(island.levelId(index)).bCompleted = true;
    // This id belongs to the next island. An open level there is not enough to go on: the rows for
    // islands 10 and 15 have one and still end at the banner.
    player().GetLevelSaveData(island.levelId(9) + 1).bUnlocked = end.nextOpen;
    finishLevel(island.levelId(9), true, end.honey);
    play(way);
    game().wait(0.1);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(closings.size(), end.goesOn ? 1U : 0U);
    EXPECT_EQ(bannerUp(), !end.goesOn);
    EXPECT_EQ(player().GetIslandLockedCeremony(), end.locked);
    EXPECT_EQ(player().GetIslandCompleteCeremony(), !end.locked);
}

// Five ends and three ways out make 15 cases. The first two rows differ by one honey, 59 against
// 60, and so mark the limit for completing the first island.
INSTANTIATE_TEST_SUITE_P(, IslandEndTest,
                         Combine(Values(IslandEnd{"short of honey", 1, 59, false, false, true},
                                        IslandEnd{"just completed", 1, 60, false},
                                        IslandEnd{"the next is open", 1, 60, true, true},
                                        IslandEnd{"the next is an extra island", 10, 300, true},
                                        IslandEnd{"the last of all", 15, 300, true}),
                                 Values(R"(tap "Next")", "tap @CloseButton", "key back")));

TEST_F(ResultsTest, TheFirstLevelsLessonMustBeReadBeforeNext) {
    enterGame();
    tutorialStage() = TUTORIAL_STAGE_02_LEVEL;
    finishLevel(0, true);
    game().wait(6.5);
    // None of these ways out may work before the lesson is read. Had one closed the dialog, the
    // lines below would not be found.
    for (const Target& way :
         {Target::text("Replay"), Target::text("Map"), Target::text("Next"), Target::named("CloseButton")})
        poke(way);
    readLines({3, 4, 5, 6, 7, 8});
    expectText(LEVEL_COMPLETED_POPUP_02);
    press("Next");
    EXPECT_THAT(closings, SizeIs(1));
    EXPECT_EQ(tutorialStage(), TUTORIAL_STAGE_03_LEVEL);
}

TEST_F(ResultsTest, ImpatientTapsStartTheLessonEarlyButSkipNoLineAndPourOnce) {
    enterGame();
    tutorialStage() = TUTORIAL_STAGE_02_LEVEL;
    finishLevel(0, true);
    // The corner is clear of the buttons, so the taps can do no more than hurry the ceremony. The
    // lesson is there after 1.2 s, where the test above waits 6.5.
    for (int tap = 0; tap < 12; ++tap)
        game().tap(Point{2, 2});
    game().wait(1.2);
    EXPECT_TRUE(showsText(TUTORIAL_SPEECH_GAME_TEXT_04));
    readLines({3, 4, 5, 6, 7, 8});
    expectText(LEVEL_COMPLETED_POPUP_02);
    // Twelve taps must not start the score bar again: one call of each kind, with the usual
    // lengths.
    EXPECT_THAT(scoreBarCalls, ElementsAre(Pair(0, 2), Pair(1, 1.5)));
}

TEST_F(ResultsTest, TheTutorialAlwaysLeavesAWayOn) {
    enterGame();
    tutorialStage() = TUTORIAL_STAGE_02_LEVEL;
    // A loss gives no lesson and leaves the stage where it was, so the player can replay at once
    // and still gets the lesson after a win.
    finishLevel(0, false);
    press("Replay");
    EXPECT_EQ(tutorialStage(), TUTORIAL_STAGE_02_LEVEL);

    // An extra island has no honey to give the lesson about.
    finishLevel(100, true, 0);
    press("Next");
    EXPECT_EQ(tutorialStage(), TUTORIAL_STAGE_03_LEVEL);
}

TEST_F(ResultsTest, APostEarnsShowOffAndLinksTheAccountWithoutReloadingTheLevel) {
    goOnline();
    // As the account exists already, the link asks before switching to it, hence the "Yes" below.
    addExistingAccount(100);
    enterGame();
    finishLevel(100, true, 0);
    pressPicture("Twitter_idle");
    EXPECT_EQ(timesLogged("I just completed Level 101 with a score of 980 on Zumbary Kerfle! #zumbarykerfle "), 1);
    pressPicture("Facebook_idle");
    press("Yes");
    pressPicture("rightarrow_idle");
    expectText("Ada");
    EXPECT_EQ(timesLogged(R"("Zumbary Kerfle","I just completed Level 101 with a score of 980 on Zumbary Kerfle!")"),
              1);
    EXPECT_TRUE(achieved(AchievementRef::Show_Off));
    // The dialog has survived the switch of accounts, so "Next" still works from the same results.
    press("Next");
    EXPECT_FALSE(bannerUp());
}

using NewAchievementsTest = DialogFixture;

TEST_F(NewAchievementsTest, TheyAreCountedAndSharedByNameButOnlyAWinShowsOff) {
    goOnline();
    enterGame();
    const std::tuple<FixedText, FixedText, const char*> cases[] = {
        {AchievementRef::Speedy_Bee, SHAREOVERLAY_CONGRATS_01, "I just unlocked the Speedy Bee achievement on"},
        {AchievementRef::Hot_Shot, SHAREOVERLAY_CONGRATS_02, "I just unlocked Speedy Bee and Hot Shot achievements on"},
        {AchievementRef::Veteran, SHAREOVERLAY_CONGRATS_03,
         "unlocked Speedy Bee, Hot Shot and Veteran achievements on"},
    };
    // The achievements are not cleared between the passes, so the posts name one, two and then
    // three of them. The last pass alone is a win, and Show_Off is earned there and not before.
    for (const auto& [ref, congratulation, post] : cases) {
        addNewAchievement(ref);
        const bool last = ref == AchievementRef::Veteran;
        player().bLevelSuccess = last;
        open(OVERLAY_SHAREACHIEVEMENTS);
        EXPECT_TRUE(showsText(congratulation) && showsName(findAchievement(ref)->imgRef));
        EXPECT_EQ(showsText(ACHIEVEMENTS_DESCRIPTION_01), !last);
        pressPicture("Facebook_idle");
        game().wait(1);
        EXPECT_EQ(timesLogged(post), 1);
        EXPECT_EQ(achieved(AchievementRef::Show_Off), last);
        close();
        EXPECT_THAT(closings, SizeIs(1));
    }
    // Three posts have gone out by now, and none of them has linked the account.
    EXPECT_FALSE(player().isLinked());
}

} // namespace
} // namespace zumbary

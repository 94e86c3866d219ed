/*
 * Plays the dialogs around a level: the one before it, with its jar or leaderboard and its
 * power-up slots, the results, and the pause dialog. They are opened through open(), which also
 * empties the list of closings, so each check of that list concerns the latest dialog alone. Tests
 * that link an account call goOnline() first, because the game reads its options when it starts.
 * The faults given to the gateway then decide whether linking fails, hangs or returns nonsense.
 */
#include "dialogs/Leaderboard.h"
#include "flow/DialogFixture.h"

namespace zumbary {
namespace {

using namespace testing;
using namespace Constants;

class LevelDialogTest : public DialogFixture {
protected:
    void openBefore(int id) {
        // The request names only the kind of dialog; the level is taken from this shared setting,
        // so it has to be set first.
        LevelData::RetInstance().setActiveLevel(id);
        open(OVERLAY_LEVEL);
        game().wait(0.5);
    }
    // Level 1, which Ada has won before with 400 points.
    void openReplay() {
        player().GetLevelSaveData(0).bCompleted = true;
        player().GetLevelSaveData(0).iHighScore = 400;
        openBefore(0);
    }
    void expectConnectOffered() {
        expectText(TextLibrary::FACEBOOK_CONNECT);
        EXPECT_TRUE(showsText(TextLibrary::LEADERBOARD_OFFLINE_MESSAGE));
    }
    bool showsRows(const std::vector<std::string>& cells) {
        const std::vector<std::string> texts = dialogTexts();
        // Looks for the cells as one unbroken run, so a missing, extra or misplaced row makes it
        // fail.
        return std::search(texts.begin(), texts.end(), cells.begin(), cells.end()) != texts.end();
    }
};

TEST_F(LevelDialogTest, AFirstAttemptOnTheMainRoadShowsTheJarAndAnyOtherTheLeaderboard) {
    enterMap();
    for (const int id : {99, 100, 149})
        player().GetLevelSaveData(id).bCompleted = true;
    // Titles are not simply the id plus one: 129 is Level 30 on a side road, and 130 goes on with
    // Level 101. Of the main road's levels, 0 and 130 are not completed and show the jar. Level
    // 129 is not completed either, but being off the main road it shows the leaderboard.
    const std::tuple<int, const char*, bool> cases[] = {{0, "Level 1", true},
                                                        {99, "Level 100", false},
                                                        {129, "Level 30", false},
                                                        {130, "Level 101", true},
                                                        {149, "Level 120", false}};
    for (const auto& [id, title, jar] : cases) {
        SCOPED_TRACE(id);
        openBefore(id);
        EXPECT_THAT(dialogTexts(), Contains(title));
        EXPECT_EQ(game().find<Leaderboard>() == nullptr, jar);
        // Only jars within the dialog count, as the screen beneath may show one too.
        EXPECT_EQ(std::ranges::any_of(
                      findOnScreen(game().stage(), Target::named("HoneyJar")),
                      [this](const Sighting& seen) { return controller().overlay()->contains(*seen.object); }),
                  jar);
        close();
        EXPECT_FALSE(bannerUp());
    }
}

TEST_F(LevelDialogTest, ASlotShowsTheLowestKindKeptInItAndAnEmptyOneSellsAPowerUp) {
    enterMap();
    PlayerSaveData& inventory = player().GetPlayerSaveData();
    inventory.iPowerUps = {0, 0, 7, 9, 0, 3};
    // Kinds 2 and 3 share slot 0, so the lower one shows with its 7 and the 9 stays hidden. Kind 5
    // sits in slot 2, which leaves slot 1 empty.
    inventory.iPowerUpSlot = {0, 0, 0, 0, 0, 2};
    openBefore(3);
    EXPECT_THAT(dialogTexts(), AllOf(IsSupersetOf({"7", "3"}), Not(Contains("9"))));
    EXPECT_TRUE(showsName("Icon_IceBomb") && showsName("Icon_GildedLily"));

    pressPicture("PowerUpPlus");
    pressPicture("Icon_HoneyBomb");
    // The shop closes a little after the sale; until then its texts and pictures would mix with
    // those of the dialog.
    ASSERT_TRUE(game().waitUntil([this] { return !showsText(TextLibrary::POWERSUP_TITLE_HONEYBOMB); }, 5));
    game().wait(0.5);
    // The new kind goes to the one slot that was free, so no plus sign is left.
    EXPECT_EQ(inventory.iPowerUpSlot[POWERUP_HONEYBOMB], 1);
    EXPECT_THAT(dialogTexts(), IsSupersetOf({"7", "1", "3"}));
    EXPECT_FALSE(showsName("PowerUpPlus"));
}

TEST_F(LevelDialogTest, InTheTutorialOnlyPlayIsOfferedAndItLeadsToTheFirstLevelsStage) {
    enterMap();
    tutorialStage() = TUTORIAL_STAGE_00_INTRO;
    openBefore(0);
    EXPECT_TRUE(showsName("Tut_Arrow01") || showsName("Tut_Arrow02"));
    // Must do nothing: a shop opened here would lie over the Play button that is pressed next.
    poke(Target::named("PowerUpPlus"));
    press("Play");
    waitForScreen(MENU_GAME);
    EXPECT_EQ(tutorialStage(), TUTORIAL_STAGE_02_LEVEL);
}

TEST_F(LevelDialogTest, BetweenLevelsEveryWayOutHandsBackToTheLevel) {
    enterGame();
    // With this set, Play only removes the dialog and tells its delegate; from the map, without
    // it, Play leads to the game screen.
    bJustRemove = true;
    for (const char* way : {R"(tap "Play")", "tap @CloseButton", "key back"}) {
        SCOPED_TRACE(way);
        openBefore(1);
        play(way);
        game().wait(0.1);
        // open() empties the list in each round, so every way out has to report exactly once.
        EXPECT_THAT(closings, SizeIs(1));
        EXPECT_FALSE(isOpen() || bannerUp());
    }
}

// No level is under way yet, so the game screen is built anew with the account that was retrieved in it.
TEST_F(LevelDialogTest, BetweenLevelsAnAccountRetrievedInItRebuildsTheGameScreenAsItCloses) {
    goOnline();
    addExistingAccount(0);
    enterGame();
    bJustRemove = true;
    // The reference turns null when the screen is destroyed, which is how the rebuilding is
    // noticed.
    const Ref<BasicMenu> staleScreen = controller().screen();
    openReplay();
    press("Connect");
    press("Yes");
    pressPicture("rightarrow_idle");
    expectText("700");
    // The account's 700 already shows, but the old screen must last as long as the dialog above it
    // is open.
    ASSERT_TRUE(staleScreen);

    press("Play");
    EXPECT_TRUE(game().waitUntil([&] { return !staleScreen; }, 10));
    waitForScreen(MENU_GAME);
}

TEST_F(LevelDialogTest, ItsShopGoesWithItAndIsNotLeftOverTheLevel) {
    enterGame();
    bJustRemove = true;
    openBefore(1);
    pressPicture("PowerUpPlus");
    expectText("Honey Bomb x5");
    controller().overlay()->_removeOverlay(); // As a finger does that was resting on Play.
    game().wait(0.1);
    // Neither the dialog nor the shop it opened may remain.
    EXPECT_EQ(topDialog(game().stage()), nullptr);
}

TEST_F(LevelDialogTest, AnAccountThatArrivesAfterItHasClosedStillRebuildsTheMap) {
    goOnline();
    addExistingAccount(0);
    enterMap();
    openReplay();
    const Ref<BasicMenu> staleMap = controller().screen();
    press("Connect");
    // The question has to be up before the dialog goes, so that the answer arrives with its asker
    // already removed.
    expectText("Yes");
    controller().overlay()->_removeOverlay(); // As a tap does that comes just before the holding pop-up.
    press("Yes");
    EXPECT_TRUE(game().waitUntil([&] { return !staleMap; }, 10));
}

TEST_F(LevelDialogTest, ALinkThatOutlastsItEndsEvenIfTheLevelIsPaused) {
    goOnline();
    // The link has to fail after the pause has come, and its message must show in spite of the
    // pause.
    gateway->misbehave("linkFacebook", TestGateway::Fault::HangUp);
    startLevel(0);
    requestFacebookLink(controller());
    play("background\nforeground");
    expectText(TextLibrary::FACEBOOK_MESSAGE_COULDNOTCONNECT);
    // The first close takes the message away, the second the pause dialog beneath it. Only then
    // does the level take touches again.
    close();
    close();
    EXPECT_TRUE(gameController().takesTouches());
}

TEST_F(LevelDialogTest, ConnectComesBackAfterAFailureAndThenFillsBothBoards) {
    goOnline();
    gateway->server()->addPlayer("11", "Ben").scores[0] = 300;
    // Not among Ada's friends, so this score may appear on the global board only.
    gateway->server()->addPlayer("99", "Stranger").scores[0] = 900;
    gateway->misbehave("linkFacebook", TestGateway::Fault::Refuse);
    enterMap();
    openReplay();
    press("Connect");
    expectText(TextLibrary::FACEBOOK_MESSAGE_COULDNOTCONNECT);
    expectConnectOffered();
    close();

    gateway->behave();
    press("Connect");
    ASSERT_TRUE(game().waitUntil([this] { return showsRows({"1.", "Ada", "400", "2.", "Ben", "300"}); }));
    EXPECT_FALSE(showsText(TextLibrary::FACEBOOK_MESSAGE_COULDNOTCONNECT));
    // Ada leads her friends with 400 while the stranger's 900 leads the global board, so being
    // first among friends is enough.
    EXPECT_TRUE(achieved(AchievementRef::Numero_Uno));
    pressPicture("leftarrow_idle");
    EXPECT_TRUE(showsRows({"1.", "Stranger", "900", "2.", "Ada", "400", "3.", "Ben", "300"}));
    pressPicture("leftarrow_idle");
    // A second press of the arrow leaves the global board again.
    EXPECT_FALSE(showsText("Stranger"));
}

// The results share the leaderboard, and with it the way back to Connect.
TEST_F(LevelDialogTest, ALinkThatGetsNoAnswerOffersConnectAgainBeforeALevelAndAfterIt) {
    goOnline();
    // Nothing answers at all, unlike a refusal, and yet the failure must be reported.
    gateway->stop();
    enterGame();
    bJustRemove = true;
    // The results are opened without a level having been played, so the win is set by hand.
    player().bLevelSuccess = true;
    for (const bool afterIt : {false, true}) {
        SCOPED_TRACE(afterIt);
        if (afterIt)
            open(OVERLAY_END_CEREMONY);
        else
            openReplay();
        press("Connect");
        expectText(TextLibrary::FACEBOOK_MESSAGE_COULDNOTCONNECT);
        close();
        expectConnectOffered();
        close();
    }
}

TEST_F(LevelDialogTest, AnExistingAccountMayBeDeclinedOrRetrievedAndPlayThenStillStartsTheLevel) {
    goOnline();
    addExistingAccount(0);
    enterMap();
    openReplay();
    press("Connect");
    press("No");
    expectConnectOffered();
    // Declining is the player's choice and must not be reported as a failed connection.
    EXPECT_FALSE(showsText(TextLibrary::FACEBOOK_MESSAGE_COULDNOTCONNECT));

    press("Connect");
    press("Yes");
    pressPicture("rightarrow_idle");
    expectText("700");
    press("Play");
    waitForScreen(MENU_GAME);
}

TEST_F(LevelDialogTest, AnAccountOfWhichTheServerHasNoCopyStillFillsTheBoard) {
    goOnline();
    // The account has scores but an empty progress; the missing copy must not keep the 700 from
    // the board.
    addExistingAccount(0, false);
    enterMap();
    openReplay();
    press("Connect");
    press("Yes");
    pressPicture("rightarrow_idle");
    expectText("700");
}

TEST_F(LevelDialogTest, WithoutAnAnswerTheKeptListsShowAfterThirtyChecks) {
    enterMap();
    // An ID alone makes the player count as linked, so the dialog waits for lists instead of
    // offering Connect.
    player().setFacebookID("100");
    player().GetLevelSaveData(0).globalLeaderboard = LeaderboardList{{0, {"Ben", 900}}};
    // Positions count from 0, so 4 is shown as "5.".
    player().GetLevelSaveData(0).friendLeaderboard = LeaderboardList{{4, {"Cy", 800}}};
    openReplay();
    // openBefore has already let half a second pass: nothing shows about 9.1 seconds after
    // opening, and the kept list does at about 9.3.
    game().wait(8.6);
    EXPECT_FALSE(showsText("Cy") || showsText("Connect"));
    game().wait(0.2);
    EXPECT_TRUE(showsRows({"5.", "Cy", "800"}));
}

TEST_F(LevelDialogTest, WithNoListsKeptTheyAreAskedForAgainUntilTheyCome) {
    goOnline();
    gateway->server()->addPlayer("11", "Ben").scores[0] = 300;
    gateway->misbehave("getLeaderboards", TestGateway::Fault::Rubbish);
    enterMap();
    openReplay();
    press("Connect");
    // Well past the time at which kept lists would have been shown; there are none, so the board
    // stays without Ben.
    game().wait(20);
    ASSERT_FALSE(showsText("Ben"));
    gateway->behave();
    // Nothing is pressed after the server recovers, so the dialog must have asked again by itself.
    expectText("Ben");
}

TEST(LeaderboardTest, ThePlayersBestIsMergedIn) {
    const LeaderboardEntry me{"me", 400}, stale{"me", 300}, better{"me", 450}, a{"A", 500}, b{"B", 350}, c{"C", 200},
        tie{"T", 400};
    // The player goes in before the first lower score and pushes the rest down, keeping gaps: with
    // B at 40 and C at 41, the player takes 40 and they move to 41 and 42. An older score of the
    // player is replaced, even if that means moving up, while a better one is kept. With a tie and
    // nobody lower, or with an empty list, nothing is added.
    const std::pair<LeaderboardList, LeaderboardList> cases[] = {
        {{{0, a}, {1, b}, {2, c}}, {{0, a}, {1, me}, {2, b}, {3, c}}},
        {{{0, a}, {1, stale}, {2, c}}, {{0, a}, {1, me}, {2, c}}},
        {{{0, b}, {1, stale}, {2, c}}, {{0, me}, {1, b}, {2, c}}},
        {{{0, better}, {1, c}}, {{0, better}, {1, c}}},
        {{{0, a}, {1, tie}}, {{0, a}, {1, tie}}},
        {{{0, a}, {40, b}, {41, c}}, {{0, a}, {40, me}, {41, b}, {42, c}}},
        {{}, {}},
    };
    for (const auto& [sent, shown] : cases)
        EXPECT_EQ(Leaderboard::withOwnBest(sent, me), shown);
}

using PauseDialogTest = DialogFixture;

TEST_F(PauseDialogTest, EachWayOutTellsTheLevelOnceAndMapIsClosedInTheTutorial) {
    enterGame();
    open(OVERLAY_PAUSE);
    press("Replay");
    EXPECT_THAT(closings, ElementsAre(Field(&OverlayResult::pauseCode, PAUSE_DELEGATE_RESTART)));

    tutorialStage() = TUTORIAL_STAGE_03_LEVEL;
    open(OVERLAY_PAUSE);
    // Must be without effect in the tutorial; the close after it then reports the only result,
    // which is to continue.
    poke(Target::text("Map"));
    close();
    EXPECT_THAT(closings, ElementsAre(Field(&OverlayResult::pauseCode, PAUSE_DELEGATE_CONTINUE)));

    tutorialStage() = TUTORIAL_COMPLETED;
    open(OVERLAY_PAUSE);
    press("Map");
    waitForScreen(MENU_MAP);
    // Going to the map changes the screen without telling the delegate anything.
    EXPECT_THAT(closings, IsEmpty());
}

} // namespace
} // namespace zumbary

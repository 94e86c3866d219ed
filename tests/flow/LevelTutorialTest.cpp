// The lessons of the first two levels, and the two hints.
#include "level/tutorial/LevelTutorial.h"

#include "flow/LevelFixture.h"
#include "level/play/Ammunition.h"
#include "level/play/RisingBar.h"
#include "level/play/Shot.h"
#include "level/screen/PowerUps.h"
#include "model/profile/ProgressReport.h"
#include "ui/TutorialHand.h"

#include <nlohmann/json.hpp>

namespace zumbary {
namespace {

using namespace Constants;
using namespace TextLibrary;

class LevelTutorialTest : public LevelFixture {
protected:
    // Puts the save back into the middle of the tutorial, which the fixture's constructor has
    // marked as seen. The default of 500 coins is more than the bomb's price of 180.
    void reachStage(int stage, int coins = 500) {
        prepareSave([=](ZumbaryPlayer& player) {
            player.GetTutorialSaveData().m_iActiveTutorialStage = stage;
            player.GetTutorialSaveData().m_bTutorialHoneyDrop = false;
            player.GetPlayerSaveData().iCoins = coins;
        });
    }
    static int stage() { return player().GetTutorialSaveData().m_iActiveTutorialStage; }

    void readLine(FixedText line) {
        expectText(line);
        play("tap \"Next\"\nwait 0.1");
    }
    // The ring has to show first, since the hand is looked up and used without a check. The tap
    // goes to the hand's own origin, converted to game coordinates, so it follows the hand
    // wherever the lesson puts it.
    void tapTheHand() {
        play("wait 0.5\nexpect @TouchRing");
        game().tap(game().find<TutorialHand>()->localToGlobal({}));
    }
    // Lets a second of game time pass, which callers that measure time must reckon with. The
    // comparison is exact, so the slightest movement counts as not held.
    bool barIsHeld() {
        const double before = gameController().bar().y();
        game().wait(1);
        return gameController().bar().y() == before;
    }

    // Its level is one on which nothing drops, and that outlasts the lesson.
    void playUpToThePowerUps() {
        for (int shot = 0; shot < 4; ++shot) {
            ASSERT_TRUE(level().waitForTurn());
            EXPECT_FALSE(screen().m_PowerUps.IsEnabled());
            level().shoot(0);
        }
        ASSERT_TRUE(game().waitUntil([this] { return gameController().tutorial().isWaiting(); }));
    }
    // Ends with the bomb paid for but not yet used; another tap on the hand completes the lesson.
    void buyTheBomb() {
        expectText(TUTORIAL_SPEECH_GAME_TEXT_11);
        play("tap @PowerUp1\nexpect \"Power-Ups\"\nwait 7");
        tapTheHand();
        expectText(TUTORIAL_SPEECH_GAME_TEXT_13);
    }
};

TEST_F(LevelTutorialTest, TheFirstLessonTeachesTappingWithTheBarHeld) {
    chooseSwiping();
    reachStage(TUTORIAL_STAGE_02_LEVEL);
    openLevel(0);
    readLine(TUTORIAL_CONTROLS_02);
    // The lesson teaches tapping, so it changes the input method of a player who had chosen to
    // swipe.
    EXPECT_EQ(player().GetOptionsSaveData().inputMethodType, INPUT_METHOD_TAP);
    EXPECT_FALSE(showsName("NextProjectileCounter"));

    // A touch on the board while a line waits for "Next" must not fire.
    play("wait 3\ntap 385 100");
    EXPECT_EQ(gameController().shot().numShots(), 0);
    EXPECT_EQ(gameController().ammunition().current().m_iType, FLOWER_TYPE_YELLOW);
    readLine(TUTORIAL_TAPTEXT_01);
    tapTheHand();
    readLine(TUTORIAL_TAPTEXT_02);
    tapTheHand();
    expectText(TUTORIAL_TAPTEXT_03);
    // The bar stays where it is until the last line has been dismissed, hence the check on either
    // side of readLine.
    EXPECT_TRUE(barIsHeld());
    readLine(TUTORIAL_TAPTEXT_03);
    EXPECT_FALSE(barIsHeld());

    level().takeTurn();
    expectText(TextLibrary::TUTORIAL_SPEECHBUBBLE_SPECIAL_TEXT);
    // Opening and closing the pause dialog must not set the bar going while the speech bubble
    // holds it.
    play("tap 385 100\ntap @PauseButton\ntap @CloseButton");
    EXPECT_TRUE(barIsHeld());
    // Two shots at the hand and one by takeTurn. The tap on the board above has added none.
    EXPECT_EQ(gameController().shot().numShots(), 3);
    winLevel();
    EXPECT_TRUE(player().GetTutorialSaveData().m_bTutorialHoneyDrop);
}

TEST_F(LevelTutorialTest, TheSecondLessonTeachesSwappingAndTheBomb) {
    // Exactly the price of the bomb, the least with which this lesson can be played.
    reachStage(TUTORIAL_STAGE_03_LEVEL, 180);
    openLevel(1, endlessLevel());
    expectText(TUTORIAL_SPEECH_GAME_TEXT_10);
    // While the hand asks for a swap, the board takes no shot.
    play("tap 385 100\nwait 5");
    EXPECT_FALSE(gameController().isGameActive());
    tapTheHand();
    // One of the 20 swaps has been used.
    EXPECT_TRUE(showsText("19"));

    playUpToThePowerUps();
    // While the lesson points at the first slot, neither the second slot nor the board responds.
    play("tap @PowerUp2\ntap 385 100");
    EXPECT_TRUE(barIsHeld());
    EXPECT_EQ(controller().overlay(), nullptr);
    buyTheBomb();
    tapTheHand();
    EXPECT_EQ(stage(), TUTORIAL_COMPLETED);
    EXPECT_EQ(gameController().ammunition().current().m_iPowerUpType, POWERUP_SUPERHONEYBOMB);
    EXPECT_FALSE(barIsHeld());
}

TEST_F(LevelTutorialTest, ABombThatWasBoughtButNotUsedServesAReplayAndIsRefundedAfterARestart) {
    reachStage(TUTORIAL_STAGE_03_LEVEL);
    openLevel(1, endlessLevel());
    playUpToThePowerUps();
    buyTheBomb();
    play("tap @PauseButton\ntap \"Replay\"\nwait 1");
    // The replay must take the old lesson's hand away, or it would stay over the new run.
    EXPECT_EQ(game().find<TutorialHand>(), nullptr);
    playUpToThePowerUps();
    // The bomb is still owned, so the lesson goes straight to using it, without the purchase that
    // buyTheBomb goes through.
    expectText(TUTORIAL_SPEECH_GAME_TEXT_13);

    play("restart");
    openLevel(1);
    // The full sum again: the 180 coins have come back and the slot is empty, so the bomb is not
    // kept as well.
    EXPECT_EQ(player().GetCoins(), 500);
    EXPECT_EQ(screen().m_PowerUps.GetPowerUpType(0), POWERUP_NONE);
    winLevel();
    EXPECT_EQ(stage(), TUTORIAL_COMPLETED);
}

// An account from another device, retrieved during the lesson, may have finished the tutorial already.
TEST_F(LevelTutorialTest, ALessonThatARetrievedAccountHasFinishedMeanwhileLeavesTheTutorialComplete) {
    reachStage(TUTORIAL_STAGE_03_LEVEL);
    openLevel(1, endlessLevel());
    playUpToThePowerUps();
    buyTheBomb();
    // Arrives between the purchase and its use. The lesson's own last step then finds the tutorial
    // complete and must not move the stage away from that.
    mergeProgressReport(Json::parse(R"({"tutorial": {"m_iActiveTutorialStage": 4}})"), player());
    tapTheHand();
    EXPECT_EQ(stage(), TUTORIAL_COMPLETED);
}

TEST_F(LevelTutorialTest, APlayerWhoCannotPayForTheBombIsLetOff) {
    // One coin too few, so the level starts without the lesson.
    reachStage(TUTORIAL_STAGE_03_LEVEL, 179);
    startLevel(1);
    EXPECT_EQ(stage(), TUTORIAL_COMPLETED);
    EXPECT_TRUE(screen().m_PowerUps.IsEnabled());

    // Also one who has spent the coins since the lesson began.
    reachStage(TUTORIAL_STAGE_03_LEVEL);
    openLevel(1, endlessLevel());
    playUpToThePowerUps();
    // Leaves 100 of the 500 coins, too few for the bomb, after the lesson has already begun.
    player().UpdateCoins(-400);
    play("tap @PowerUp1\ntap @CloseButton");
    EXPECT_TRUE(level().waitForTurn());
    EXPECT_EQ(stage(), TUTORIAL_COMPLETED);
}

TEST_F(LevelTutorialTest, ASwipingPlayerIsToldOnceAboutTheRoomUnderTheBarAndAReplayEndsTheHint) {
    chooseSwiping();
    reachStage(TUTORIAL_COMPLETED);
    startLevel(endlessLevel());
    game().wait(45);
    shoot();
    EXPECT_NEAR(secondsUntil([this] { return showsText(TUTORIAL_SWIPETEXT_05); }), 0.8, 0.05);
    readLine(TUTORIAL_SWIPETEXT_05);
    expectText(TUTORIAL_SWIPETEXT_06);
    EXPECT_TRUE(barIsHeld());

    // About 7.5 of the 55 seconds go to the reload and the introduction. That leaves some 47 of
    // play, more than the 45 after which the hint came before.
    play("tap @PauseButton\ntap \"Replay\"\nwait 55");
    EXPECT_FALSE(showsText("Next") || barIsHeld());
    shoot();
    game().wait(2);
    EXPECT_FALSE(showsText("Next"));
    // The count has started afresh with the replay, and the shot was not held up by a hint.
    EXPECT_EQ(gameController().shot().numShots(), 1);
}

} // namespace
} // namespace zumbary

/*
 * Buys from the power-up shop in its four settings: during a level, before one, as the last chance
 * when time runs out, and as a tutorial lesson. Purchases are judged by coins, inventory, slots
 * and log lines, and the height of the rising bar tells whether the level is held or moving.
 * Several tests press with two fingers at once to show that a single sale comes of it.
 */
#include "flow/ShopFixture.h"
#include "level/play/RisingBar.h"
#include "shop/GameShopOverlay.h"
#include "ui/TutorialHand.h"

namespace zumbary {
namespace {

using namespace testing;
using namespace Constants;

class GameShopTest : public ShopFixture {
protected:
    bool shopIsOpen() { return game().find<GameShopOverlay>() != nullptr; }
    // Until its offers take touches.
    void waitForLastChance() {
        ASSERT_TRUE(game().waitUntil([this] { return showsText(TextLibrary::LASTCHANCE_OVERLAY_BODY_01); }, 600));
        // Presses in the first half second are ignored, so a test that tapped at once would buy
        // nothing.
        game().wait(0.5);
    }
    void openShopBeforeLevel() { play("tap @level0\ntap @PowerUpPlus\nexpect \"Power-Ups\""); }

    // Plays the second tutorial level until it points at the empty slot.
    void reachTheShopLesson(int coins) {
        // Stage and coins go into the save, since the game has to load them before the level
        // starts.
        prepareSave([coins](ZumbaryPlayer& saved) {
            saved.GetTutorialSaveData().m_iActiveTutorialStage = TUTORIAL_STAGE_03_LEVEL;
            belongings().iCoins = coins;
        });
        startLevel(1);
        // The lesson's speech comes after four shots, each of which needs the launcher to be
        // ready.
        for (int shot = 0; shot < 4; ++shot) {
            ASSERT_TRUE(level().waitForTurn());
            level().takeTurn();
        }
        expectText(TextLibrary::TUTORIAL_SPEECH_GAME_TEXT_11);
    }
    static int tutorialStage() { return player().GetTutorialSaveData().m_iActiveTutorialStage; }
};

TEST_F(GameShopTest, APowerUpCostsItsPriceAndANewKindGoesToTheTappedSlot) {
    // Two Ice Bombs at 225 bring 630 down to 180. That is too little for the five Honey Bombs, and
    // exactly the price of the Super Honey Bomb.
    startWithCoins(630);
    startLevel(24);
    for (const char* slot : {"tap @PowerUp3", "tap @PowerUp1"}) {
        play(slot);
        tapCell("Ice Bomb");
        EXPECT_FALSE(shopIsOpen());
        play("wait 1");
    }
    EXPECT_EQ(belongings().iPowerUps[POWERUP_ICEBOMB], 2);
    // Slots count from 0, so 2 is the third slot, where the first bomb was bought. The second was
    // bought from the first slot, yet the kind stays where it was.
    EXPECT_EQ(belongings().iPowerUpSlot[POWERUP_ICEBOMB], 2);

    play("tap @PowerUp1");
    const double barY = gameController().bar().y();
    tapCell("Honey Bomb x5");
    // The cross marks the refused sale. The shop stays open, and the bar must not move during the
    // three seconds that follow.
    EXPECT_TRUE(showsName("cross"));
    play("wait 3");
    EXPECT_EQ(player().GetCoins(), 180);
    EXPECT_EQ(gameController().bar().y(), barY);

    tapCell("Super Honey Bomb");
    play("expect @SuperBombIcon\nwait 1");
    EXPECT_LT(gameController().bar().y(), barY);
    // Three sales in all: the refused pack leaves no line.
    EXPECT_THAT(logged("analytics: PowerUp_Purchased "), SizeIs(3));
    // The restart makes the checks below read what was saved, not what was in memory.
    play("restart\nwait 1");
    EXPECT_EQ(player().GetCoins(), 0);
    EXPECT_THAT(belongings().iPowerUps, ElementsAre(0, 1, 2, 0, 0, 0));
}

TEST_F(GameShopTest, BeforeALevelItLingersAfterOneSaleAndSellsNoMore) {
    startWithCoins(2000);
    enterMap();
    openShopBeforeLevel();
    // Only the pack of five is sold, as the icon and the 5 on the dialog show further down.
    tapBoth(tagOf("Honey Bomb x5"), tagOf("Ice Bomb"));
    EXPECT_TRUE(showsName("tick"));
    // Pressed while the shop lingers with its tick; the coins below must still show one sale.
    game().tap(tagOf("Chameleon"));
    play("wait 0.3");
    EXPECT_FALSE(shopIsOpen());
    EXPECT_EQ(player().GetCoins(), 2000 - 225);
    play("expect @Icon_HoneyBomb\nexpect \"5\"\ntap \"Play\"");
    waitForScreen(MENU_GAME);
}

TEST_F(GameShopTest, BetweenLevelsTwoFingersOpenOneShopAndBackClosesOnlyThat) {
    startLevel(textLevel({". . . . . . R R"}));
    winLevel();
    openResults();
    play("tap \"Next\"\nexpect \"Play\"");
    const auto slots = findOnScreen(game().stage(), Target::named("PowerUpPlus"));
    tapBoth(slots.rbegin()[0].area.centre(), slots.rbegin()[1].area.centre());
    ASSERT_TRUE(shopIsOpen());

    // Had the two fingers opened two shops, one press of back would leave the other standing.
    play("key back\nwait 0.5");
    EXPECT_FALSE(shopIsOpen());
    EXPECT_TRUE(showsText("Play"));
    // With the shop gone, back closes the level's dialog, and the level begins.
    play("key back");
    EXPECT_TRUE(level().waitForTurn());
}

TEST_F(GameShopTest, TheHiTechShooterReplacesTheRusticOneAndTheLaserGuide) {
    prepareSave([](ZumbaryPlayer&) { belongings().bCustomGearActive[CUSTOM_GEAR_06] = true; });
    enterMap();
    openShopBeforeLevel();
    play("tap @Upgrades");
    tapCell("Hi-Tech Shooter");
    EXPECT_TRUE(showsText("Equipped"));
    EXPECT_FALSE(belongings().bCustomGearActive[CUSTOM_GEAR_06]);

    play("tap @CloseButton\ntap @PowerUpPlus");
    tapCell("Laser Guide");
    // With the Hi-Tech Shooter equipped the tap sells nothing, and the shop stays open.
    EXPECT_EQ(belongings().iPowerUps[POWERUP_LASERGUIDE], 0);
    EXPECT_TRUE(shopIsOpen());
}

TEST_F(GameShopTest, ExtraTimeThatIsBoughtPutsOffTheLossUntilItIsDeclined) {
    startWithCoins(300);
    startLevel(24);
    waitForLastChance();
    // 300 coins are not enough for this offer, so nothing is taken.
    tapCell("+20 seconds");
    EXPECT_EQ(player().GetCoins(), 300);

    // Both fingers hit the same offer but it is charged once: 300 - 225 = 75.
    tapBoth(tagOf("+10 seconds"), tagOf("+10 seconds"));
    EXPECT_EQ(player().GetCoins(), 75);
    EXPECT_TRUE(gameController().isGameActive());
    EXPECT_THAT(logged("analytics: Extra_Time_Purchased_LastChance"), SizeIs(1));
    // The ten seconds bought run out and the offer returns, within two seconds of the eleventh.
    EXPECT_NEAR(secondsUntil([this] { return shopIsOpen(); }), 11, 2);

    play(R"(tap "No Thanks")");
    openResults();
    EXPECT_EQ(player().GetLevelSaveData(24).iTimesFailed, 1);
    EXPECT_EQ(player().GetCoins(), 75);
}

// A finger that was still tapping at the board when the offer came up must not buy time.
TEST_F(GameShopTest, TheLastChanceTakesNoPressInItsFirstHalfSecond) {
    startWithCoins(1000);
    startLevel(24);
    // waitForLastChance is not used here, because it sits out the very half second under test.
    ASSERT_TRUE(game().waitUntil([this] { return showsText(TextLibrary::LASTCHANCE_OVERLAY_BODY_01); }, 600));
    for (int press = 0; press < 3; ++press) { // About 0, 0.15 and 0.3 s after it came up.
        tapCell("+10 seconds");
        EXPECT_EQ(player().GetCoins(), 1000);
        EXPECT_TRUE(shopIsOpen());
    }
    // The three presses took about 0.45 s, so this passes the half second.
    game().wait(0.1);
    tapCell("+10 seconds");
    EXPECT_EQ(player().GetCoins(), 1000 - 225);
    EXPECT_FALSE(shopIsOpen());
}

TEST_F(GameShopTest, ClosingTheLastChanceAnyOtherWayLosesTheLevelToo) {
    startLevel(24);
    int losses = 0;
    for (const char* wayOut : {"tap @CloseButton", "key back"}) {
        waitForLastChance();
        play(wayOut);
        openResults();
        // Replay at the end of each round starts the same level again, so the count goes from 1 to
        // 2.
        EXPECT_EQ(player().GetLevelSaveData(24).iTimesFailed, ++losses);
        play(R"(tap "Replay")");
    }
}

TEST_F(GameShopTest, TheLessonCanOnlyBeLeftByBuyingTheSuperHoneyBomb) {
    // 180 is exactly the price of the bomb that the lesson asks for, so any other purchase would
    // make it unaffordable.
    reachTheShopLesson(180);
    play("tap @PowerUp1");
    expectText(TextLibrary::TUTORIAL_SPEECH_GAME_TEXT_12);
    play("wait 1\ntap 5 5\nwait 0.6");
    ASSERT_TRUE(game().find<TutorialHand>());
    // The hand's own origin is taken as the point it shows, and has to lie within the bomb's cell.
    EXPECT_TRUE(cellOf("Super Honey Bomb").stageBounds().contains(game().find<TutorialHand>()->localToGlobal({})));

    // This tap and the two after it must all be without effect. The purchase that follows proves
    // it, as it needs the shop open and all 180 coins.
    tapCell("Honey Bomb");
    // Tapped by position, so that the press is made even if the button takes none.
    game().tap(findOnScreen(game().stage(), Target::named("CloseButton")).back().area.centre());
    play("key back\nwait 1");
    tapCell("Super Honey Bomb");
    EXPECT_EQ(player().GetCoins(), 0);
    expectText(TextLibrary::TUTORIAL_SPEECH_GAME_TEXT_13);
    play("wait 1\ntap @PowerUp1");
    EXPECT_EQ(tutorialStage(), TUTORIAL_COMPLETED);
}

TEST_F(GameShopTest, APlayerWhoCanNoLongerPayIsLetOffTheLesson) {
    reachTheShopLesson(180);
    // One coin short of the price: 179 instead of 180.
    player().UpdateCoins(-1);
    play("tap @PowerUp1\nwait 2");
    EXPECT_FALSE(showsText(TextLibrary::TUTORIAL_SPEECH_GAME_TEXT_12));
    play("tap @CloseButton\nwait 1");
    // Closing the shop ends the tutorial here, whereas during the lesson it cannot be closed.
    EXPECT_EQ(tutorialStage(), TUTORIAL_COMPLETED);

    const double barY = gameController().bar().y();
    play("wait 1");
    EXPECT_LT(gameController().bar().y(), barY);
    play("tap @PowerUp2");
    tapCell("Honey Bomb");
    // The second slot has index 1. The shop works as usual once the lesson is dropped.
    EXPECT_EQ(belongings().iPowerUpSlot[POWERUP_HONEYBOMB], 1);
    winLevel();
}

} // namespace
} // namespace zumbary

// What touches do in a level: both aiming schemes, swaps and power-ups.
#include "flow/LevelFixture.h"
#include "level/play/Ammunition.h"
#include "level/play/Shot.h"
#include "level/screen/LaserGuide.h"
#include "level/screen/Launcher.h"
#include "level/screen/PowerUps.h"
#include "level/screen/SwitchCounter.h"
#include "ui/GameScore.h"

#include <gmock/gmock.h>

namespace zumbary {
namespace {

using namespace Constants;
using testing::ElementsAre;

class AimingTest : public LevelFixture {
protected:
    Point pivot() { return screen().m_Launcher.localToGlobal({}); }
    // In degrees: 0 is straight up, and positive values lean to the right.
    double aim() { return screen().m_Launcher.aim() / radians(1); }
    int shots() { return gameController().shot().numShots(); }
    Ammunition& ammunition() { return gameController().ammunition(); }
    bool laserIsOn() { return screen().m_Launcher.laser().isOn(); }
    std::array<int, 3> slots() {
        const PowerUps& slots = screen().m_PowerUps;
        return {slots.GetPowerUpType(0), slots.GetPowerUpType(1), slots.GetPowerUpType(2)};
    }
};

TEST_F(AimingTest, ATapAimsAndFiresOnlyAboveTheLauncherAndAwayFromTheControls) {
    startLevel(endlessLevel());
    // Below the launcher's pivot, so this neither aims nor fires. The taps after it land on
    // controls.
    game().tap(pivot() + Point{-60, 30});
    play("tap @NextProjectileCounter\nwait 0.3\ntap @PauseButton\ntap @CloseButton\nwait 0.1");
    EXPECT_EQ(std::pair(aim(), shots()), std::pair(0.0, 0));

    // A hand laid on the screen and lifted, and a finger that is down when the app goes.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        for (int finger = 1; finger <= 4; ++finger)
            game().touch(phase, {300, 300}, finger);
    // Left down on purpose when the app goes to the background. That finger must not fire on the
    // return.
    game().touch(TouchPhase::Began, {300, 300});
    play("background\nforeground\ntap @CloseButton\nwait 0.1");
    EXPECT_EQ(shots(), 0);

    // The backdrop beside the hive counts too.
    game().touch(TouchPhase::Began, {5, pivot().y - 2});
    // Almost level with the pivot, the finger points further over than the launcher can turn, so
    // the aim stops at 80 degrees.
    EXPECT_DOUBLE_EQ(aim(), -80);
    game().touch(TouchPhase::Moved, pivot() + Point{100, -100});
    EXPECT_NEAR(aim(), 45, 0.01);
    game().touch(TouchPhase::Ended, pivot() + Point{100, -100});
    // Comes straight after the shot and must not add a second one.
    game().tap({300, 300});
    EXPECT_EQ(shots(), 1);
}

TEST_F(AimingTest, NeitherASecondFingerNorASlipOffThePauseButtonAimsOrFires) {
    startLevel(endlessLevel());
    // The finger starts on the pause button and leaves it, so it neither pauses nor aims, although
    // it ends on the playfield.
    game().drag(screen().m_PauseButton.stageBounds().centre(), {300, 400}, 0.2);
    EXPECT_EQ(controller().overlay(), nullptr);
    EXPECT_EQ(std::pair(aim(), shots()), std::pair(0.0, 0));

    const Point target = pivot() + Point{100, -100};
    game().touch(TouchPhase::Began, target, 1);
    const double aimed = aim();
    // A second finger moves and lifts while the first stays down. Neither the aim nor the number
    // of shots may change until the first is lifted.
    game().drag({100, 300}, {120, 300}, 0.2);
    EXPECT_EQ(std::pair(aim(), shots()), std::pair(aimed, 0));
    game().touch(TouchPhase::Ended, target, 1);
    EXPECT_EQ(shots(), 1);
}

TEST_F(AimingTest, ASwipeTurnsTheLauncherLikeAWheelAndOnlyAShortStillTapFires) {
    chooseSwiping();
    startLevel(endlessLevel());
    game().wait(40);
    // On the 768 pixels of this screen, 48 are 20 degrees.
    const struct {
        Point from;
        Point by;
        double degrees;
    } swipes[] = {
        {{0, -100}, {48, 0}, 20},   {{0, 100}, {48, 0}, 0}, {{100, -200}, {0, 48}, 20},
        {{-100, -200}, {0, 48}, 0}, {{0, -100}, {4, 0}, 1}, {{-200, -100}, {384, 0}, 80},
    };
    for (const auto& [from, by, degrees] : swipes) {
        const Point start = pivot() + from;
        game().touch(TouchPhase::Began, start);
        game().touch(TouchPhase::Moved, start + by);
        game().wait(0.2);
        game().touch(TouchPhase::Ended, start + by);
        EXPECT_NEAR(aim(), degrees, 0.01);
        EXPECT_NEAR(screen().m_Launcher.rotation(), radians(degrees), 0.001);
    }
    // Short in time but not still, so it does not fire.
    game().drag({400, 300}, {220, 300}, 0.1);
    EXPECT_EQ(shots(), 0);
    // With swiping chosen, a tap below the launcher fires, which it does not when tapping aims.
    game().tap(pivot() + Point{0, 100});
    EXPECT_EQ(shots(), 1);

    EXPECT_FALSE(achieved(AchievementRef::Pivotal));
    for (int turn = 0; turn < 6; ++turn)
        play("drag 150 300 650 300 0.5\ndrag 650 300 150 300 0.5");
    EXPECT_TRUE(achieved(AchievementRef::Pivotal));
}

TEST_F(AimingTest, ASwapCostsOneAndIsRefusedWhileBusyOrOutOfSwaps) {
    ZumbaryLevel record = quietLevel({"R Y R Y"});
    record.iMaxNumFlowerSwaps = 1;
    startLevel(record);
    // With two colours in the level the types are 0 and 1, so 1 - first is the other one.
    const int first = ammunition().current().m_iType;
    const auto state = [this] {
        return std::pair(ammunition().current().m_iType, screen().m_SwitchCounter.GetSwapsLeft());
    };

    // Three requests without a pause: only the first swap is accepted, and the second swap and the
    // shot are refused while it is under way.
    level().swap();
    level().swap();
    level().shoot(0);
    EXPECT_EQ(state(), std::pair(1 - first, 1));
    EXPECT_EQ(shots(), 0);
    // The first tap spends the last swap; the second finds none left and changes nothing.
    for (int tap = 0; tap < 2; ++tap) {
        play("wait 0.3\ntap @NextProjectileCounter");
        EXPECT_EQ(state(), std::pair(first, 0));
    }
}

TEST_F(AimingTest, BombsClearTheirRingsAndGiveTheDisplacedFlowerBack) {
    ownPowerUps({1, 1, 1});
    startLevel(quietLevel({"R Y R Y R Y R Y R Y R Y R", "# # # # # # # # # # # # #", "# # # # # # # # # # # # #"}));
    // The flower that the bomb pushes out of the launcher. It must be back once the bomb has been
    // fired.
    const int displaced = ammunition().current().m_iType;

    // With a bomb loaded only the ice can be taken.
    play("tap @PowerUp1\nwait 0.3\ntap @PowerUp2\ntap @NextProjectileCounter\ntap @PowerUp3\nexpect @HoneyBomb");
    EXPECT_THAT(slots(), ElementsAre(POWERUP_NONE, POWERUP_SUPERHONEYBOMB, POWERUP_NONE));
    // Not yet earned: one power-up of the three is still in its slot.
    EXPECT_FALSE(achieved(AchievementRef::Empowered));
    shoot();
    EXPECT_TRUE(showsName("HoneySplat") || hears("HoneyBomb"));
    EXPECT_EQ(screen().m_GameScore.GetScore(), 3 * 10);
    EXPECT_EQ(ammunition().current().m_iType, displaced);

    play("tap @PowerUp2\nwait 0.3");
    shoot();
    // The score carries on from the first bomb's 30, so the second adds 73.
    EXPECT_EQ(screen().m_GameScore.GetScore(), 3 * 10 + 7 * 10 + 3);
    EXPECT_TRUE(achieved(AchievementRef::Empowered));
    EXPECT_THAT(player().GetPlayerSaveData().iPowerUps, testing::Each(0));
}

TEST_F(AimingTest, TheGildedFlowerDoublesAMatchAndTheChameleonMakesTwo) {
    ownPowerUps({0, 0, 0, 0, 1, 1});
    startLevel(quietLevel({"R . . . . . R R"}));
    play("tap @PowerUp2\nexpect @FlowerRedGilt");
    // Completes three reds; the gilded flower makes 60 out of 30.
    shoot();
    EXPECT_EQ(screen().m_GameScore.GetScore(), 60);

    changeTo(MENU_MAP);
    // One shot lands between the two reds and the two blues and has to match both pairs.
    startLevel(quietLevel({". . . . R R # B B"}));
    play("tap @PowerUp1\nwait 0.3");
    shoot();
    EXPECT_EQ(screen().m_GameScore.GetScore(), 53);
}

TEST_F(AimingTest, TheLaserLastsFifteenSecondsFromItsLastUseOrTheWholeLevelOnTheHiTechShooter) {
    ownPowerUps({0, 0, 0, 2});
    startLevel(endlessLevel());
    // The second laser is used 5 seconds into the first. The time starts again from there, so the
    // wait measured next is a full run and not what was left of the first one.
    play("tap @PowerUp1\nwait 5\ntap @PowerUp1");
    EXPECT_NEAR(secondsUntil([this] { return !laserIsOn(); }), 15.3, 0.04);

    // Written straight into the save, then picked up by replaying the level. A minute is far
    // beyond the usual time, yet the laser must still be on, until the level is lost.
    player().GetPlayerSaveData().bCustomGearActive[CUSTOM_GEAR_07] = true;
    play("tap @PauseButton\ntap \"Replay\"\nexpect @Launcher03\nwait 60");
    EXPECT_TRUE(laserIsOn());
    loseLevel();
    EXPECT_FALSE(laserIsOn());
}

TEST_F(AimingTest, SlotsFillByPreferenceAndAnEmptyOneOpensTheShopForItself) {
    prepareSave([](ZumbaryPlayer& player) {
        // Pays for the bomb bought in the shop below.
        player.UpdateCoins(1000);
        player.GetPlayerSaveData().iPowerUps = {0, 0, 1, 1, 0, 0};
        player.GetPlayerSaveData().iPowerUpSlot = {0, 0, 1, 1, 0, 0};
    });
    startLevel(endlessLevel());
    EXPECT_THAT(slots(), ElementsAre(POWERUP_LASERGUIDE, POWERUP_ICEBOMB, POWERUP_NONE));

    // Using the laser empties the first slot, but the shop was opened from the third. The new bomb
    // must go there and not into the first gap.
    play("tap @PowerUp1\ntap @PowerUp3\nexpect \"Power-Ups\"\ntap @Icon_HoneyBomb\nwait 1");
    EXPECT_THAT(slots(), ElementsAre(POWERUP_NONE, POWERUP_ICEBOMB, POWERUP_HONEYBOMB));
    // Also shows that buying leads back to the level, with its controls visible.
    EXPECT_TRUE(showsName("HoneyBombIcon") && showsName("PauseButton"));
}

} // namespace
} // namespace zumbary

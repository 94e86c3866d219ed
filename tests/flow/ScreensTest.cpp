/*
 * Walks the application from the title to the map and into a level, and checks what each change of
 * screen shows, plays, saves and lets go. A change either runs to its end through enterMap and
 * changeTo, or is only asked for with requestMenu, so that a key, a second request or a trip to
 * the background can fall in its middle.
 */
#include "flow/ShellFixture.h"
#include "level/GameController.h"
#include "level/screen/PlayScreen.h"
#include "level/screen/SwitchCounter.h"
#include "ui/Advert.h"
#include "ui/AudioManager.h"
#include "ui/Pictures.h"
#include "ui/RuduAnimation.h"

#include <gmock/gmock.h>

namespace zumbary {
namespace {

using namespace testing;
using namespace Constants;

using ScreensTest = ShellFixture;

class EveryDeviceTest : public ShellFixture, public WithParamInterface<const char*> {};

TEST_P(EveryDeviceTest, TheTitleWaitsForPlayAndEachChangeOfScreenShowsATip) {
    options.game.device = GetParam();
    EXPECT_TRUE(showsName("InitialLoading"));
    game().wait(1.1);
    EXPECT_FALSE(showsName("InitialLoading"));
    game().wait(30);
    EXPECT_TRUE(bannerUp());
    enterMap();

    // Only asked for, as the tip must be read while the banner is up. One matcher in ElementsAre
    // also demands that no other text shows.
    requestMenu(controller(), MENU_GAME);
    game().wait(2.6);
    EXPECT_THAT(game().texts(), ElementsAre(AnyOfArray(Advert::tipPool())));
    EXPECT_FALSE(showsName("InitialOverlay"));
    waitForScreen(MENU_GAME);
    // The sheets and the layout factors agree, so a frame tile is 128 units wherever it is drawn.
    EXPECT_NEAR(popupTexture("Popup_TL").width(), 128 * fImageScale, 0.5);
    // The launcher, Rudu, the next flower and the swap counter stand at the foot of the play screen.
    const PlayScreen& play = game().find<GameController>()->screen();
    const std::array<const DisplayObject*, 4> feet{&play.m_Bar, &play.m_NextProjectileTube, &play.m_SwitchCounter,
                                                   &play.m_RuduAnim};
    for (const DisplayObject* piece : feet)
        EXPECT_LE(piece->stageBounds().bottom(), realHeight + 0.5) << piece->name();
}

INSTANTIATE_TEST_SUITE_P(, EveryDeviceTest,
                         Values("desktop", "iphone4", "iphone5", "ipad3", "android-480x800", "android-1080x1600",
                                "android-1080x1920"));

TEST_F(ScreensTest, OnlyTheFirstPressOnTheTitleCounts) {
    play("expect @playbutton\nwait 2");
    // The spot is noted while the button is there and then tapped as a bare point, so the second
    // tap has no button to find.
    const Point social = findOnScreen(game().stage(), Target::named("socialbutton")).at(0).area.centre();
    play("tap @playbutton");
    game().tap(social);
    EXPECT_FALSE(initialFBLogin);
}

TEST_F(ScreensTest, ALinkedPlayerIsNotAskedToConnect) {
    prepareSave([](ZumbaryPlayer& player) { player.setFacebookID("11"); });
    play("expect @playbutton\nwait 2");
    EXPECT_FALSE(showsName("socialbutton"));
    EXPECT_THAT(Advert::tipPool(), AllOf(SizeIs(22), Not(Contains(TextLibrary::HINTS_TIPS_03))));
}

TEST_F(ScreensTest, TheFirstOfTwoChangesWinsAndTheScreenLeftTakesItsSheetsAlong) {
    enterMap();
    requestMenu(controller(), MENU_MAP);
    EXPECT_FALSE(bannerUp());

    // A weak pointer watches the texture without keeping it alive, and expires once the last owner
    // lets go.
    const std::weak_ptr mapSheet = mapTexture("Island").gpu();
    requestMenu(controller(), MENU_GAME);
    game().wait(0.3);
    requestMenu(controller(), MENU_MAP);
    waitForScreen(MENU_GAME);
    EXPECT_TRUE(mapSheet.expired());

    const std::weak_ptr gameSheet = gameTexture("ScoreBar").gpu();
    changeTo(MENU_MAP);
    EXPECT_TRUE(gameSheet.expired());
}

TEST_F(ScreensTest, ComingBackCutsTheTipShortButNeverUncoversAnEmptyStage) {
    enterMap();
    requestMenu(controller(), MENU_GAME);
    // Left alone, the tip still stands 2.6 s after the request, as the first test shows. After
    // this trip it is up at 0.5 s and gone by 1.5 s.
    play("background\nforeground\nwait 0.5");
    EXPECT_TRUE(bannerUp());
    game().wait(1);
    EXPECT_FALSE(bannerUp());
}

TEST_F(ScreensTest, ALevelThatPausesBehindTheBannerIsUncoveredOnReturn) {
    enterMap();
    requestMenu(controller(), MENU_GAME);
    play("wait 2.4\nbackground\nwait 5\nforeground");
    waitForScreen(MENU_GAME);
    expectText(OVERLAY_PAUSE);
}

TEST_F(ScreensTest, TheBackgroundSilencesAndSavesAndTheOptionsReturnWithTheApp) {
    prepareSave([](ZumbaryPlayer& player) { player.GetOptionsSaveData().m_bEffectsEnabled = false; });
    // The sounds are still loading during this trip.
    ASSERT_TRUE(game().waitUntil([] { return player().bLoadingComplete(); }));
    play("background\nforeground");
    enterMap();
    AudioManager::RetInstance().PlayMusic("Menu2");
    // A single entry in ElementsAre means that nothing but the music plays, at just this volume.
    const auto playsMusicAt = [](double volume) {
        return ElementsAre(Field(&SilentAudio::Playing::transform, Field(&SoundTransform::volume, volume)));
    };

    // Changed in memory only, so finding the name in the file shows that going to the background
    // wrote it.
    player().GetPlayerSaveData().sPlayerName = "Unsaved";
    game().background();
    EXPECT_THAT(game().platform().audio().playing(), playsMusicAt(0));
    EXPECT_THAT(dataFolder().read("ZumbaryKerfleShared.json"), HasSubstr("Unsaved"));
    game().foreground();
    // Effects are off in the save, so this must add no second entry beside the music.
    playSound("GameWin");
    EXPECT_THAT(game().platform().audio().playing(), playsMusicAt(1));
}

TEST_F(ScreensTest, TheDailyRewardComesBeforeTheMapWhateverKeyWasPressedOnTheTitle) {
    // The fixture's save has already collected a reward, so the clock moves on a whole day for the
    // next to fall due.
    options.epochSeconds += 24 * 3600;
    play("expect @playbutton\nkey menu");
    enterMap();
    play(R"(tap "Collect")");
    // waitForScreen is content with any moment without a banner, so the banner must be seen first,
    // or the wait could end before the change began.
    ASSERT_TRUE(game().waitUntil(bannerUp));
    waitForScreen(MENU_MAP);
    EXPECT_EQ(controller().overlay(), nullptr);
}

TEST_F(ScreensTest, BackLeavesTheAppFromTheMapEvenWithADialogOpenButNotBetweenScreens) {
    enterMap();
    requestMenu(controller(), MENU_GAME);
    // Back comes at the start of the change and again 1.5 s into it, followed by menu. None may
    // end the app or leave a dialog open.
    play("key back\nwait 1.5\nkey back\nkey menu");
    waitForScreen(MENU_GAME);
    EXPECT_EQ(controller().overlay(), nullptr);

    changeTo(MENU_MAP);
    requestOverlay(controller(), {OVERLAY_SHOP});
    play("key back");
    EXPECT_FALSE(game().running());
}

TEST_F(ScreensTest, InALevelBackPausesAndThenReturnsToTheMapWhereMenuOpensTheOptions) {
    enterMap();
    changeTo(MENU_GAME);
    play("wait 8\nkey back");
    expectText(OVERLAY_PAUSE);
    play("key menu\nkey back");
    waitForScreen(MENU_MAP);
    play("key menu");
    expectText(OVERLAY_OPTIONS);
}

TEST_F(ScreensTest, ALinkedPlayerIsAskedToInviteOnceARunAndWhenADialogHasAskedForIt) {
    prepareSave([](ZumbaryPlayer& player) { player.setFacebookID("11"); });
    enterMap();
    expectText(OVERLAY_INVITE);
    play("tap @CloseButton");
    changeTo(MENU_GAME);
    changeTo(MENU_MAP);
    EXPECT_EQ(controller().overlay(), nullptr);

    requestOverlay(controller(), {OVERLAY_SHOP});
    // Set by hand, as a dialog would leave it. Closing the shop must use it up.
    showInviteOverlay = true;
    play("tap @CloseButton");
    expectText(OVERLAY_INVITE);
    EXPECT_FALSE(showInviteOverlay);
}

TEST_F(ScreensTest, AButtonOfADialogClicksButNotOneOfAPopUp) {
    const auto clicks = Contains(Field(&SilentAudio::Playing::name, HasSubstr("MenuClick")));
    enterMap();
    // The pop-up goes first, since a click left over from the shop's button could still be playing
    // and spoil the check for silence.
    showMessage(controller(), "Hello");
    play("tap @CloseButton");
    EXPECT_THAT(game().platform().audio().playing(), Not(clicks));
    requestOverlay(controller(), {OVERLAY_SHOP});
    play("tap @CloseButton");
    EXPECT_THAT(game().platform().audio().playing(), clicks);
}

} // namespace
} // namespace zumbary

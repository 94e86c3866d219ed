/*
 * Checks which pop-up the player sees when several compete, how long the holding one stays, and
 * how messages from the server reach the map. Some tests raise pop-ups directly on the controller.
 * Those about server messages go through arriveWith, which needs an account before it restarts the
 * game a day later, and then use revisitMap to bring up the next message.
 */
#include "flow/ShellFixture.h"
#include "gateway/TestGateway.h"
#include "model/services/RateMyApp.h"

#include <gmock/gmock.h>

namespace zumbary {
namespace {

using namespace testing;
using namespace Constants;

class PopUpsTest : public ShellFixture {
protected:
    // A later day's start, on which the server has these messages to show.
    void arriveWith(std::string messages) {
        options.game.gateway = gateway.url();
        ASSERT_TRUE(game().waitUntil([] { return player().GetPlayerSaveData().iPlayerID != 0; }));
        gateway.server()->messages = std::move(messages);
        game().restart(24 * 3600);
        // The daily reward is collected beforehand so that it does not compete with the server's
        // message on the map.
        prepareSave([](ZumbaryPlayer&) { collectDailyReward(); });
        enterMap();
    }
    void revisitMap() {
        changeTo(MENU_GAME);
        changeTo(MENU_MAP);
    }

    TestGateway gateway;
};

// The second question replaces the first, while the message keeps its place under it. The two taps
// on the close button then take away the message and the shop, in that order.
TEST_F(PopUpsTest, TheLatestPopUpIsOnTopAndTheDialogBeneathWaits) {
    enterMap();
    requestOverlay(controller(), {OVERLAY_SHOP});
    showQuestion(controller(), "First?");
    showMessage(controller(), "Hello");
    showQuestion(controller(), "Second?");
    EXPECT_FALSE(showsText("First?"));
    play(R"(tap "No"
            wait 0.1)");
    EXPECT_TRUE(questionAnswered());
    EXPECT_FALSE(questionConfirmed());

    play("tap @CloseButton\nwait 0.1");
    EXPECT_FALSE(showsText("Hello"));
    EXPECT_NE(controller().overlay(), nullptr);
    play("tap @CloseButton\nwait 0.1");
    EXPECT_EQ(controller().overlay(), nullptr);
}

TEST_F(PopUpsTest, TheHoldingPopUpGoesTwentySecondsAfterItsFirstShowing) {
    enterMap();
    // Any holding pop-up left from entering the map is cleared, or its time would count towards
    // the twenty seconds.
    hideHolding(controller());
    showHolding(controller(), "Wait");
    game().wait(15);
    // A new text does not restart the clock: 15 and 4.9 make 19.9 s, when it still shows, and 0.2
    // more makes 20.1, when it is gone. After that a new showing gets its full time.
    showHolding(controller(), "Wait on");
    game().wait(4.9);
    EXPECT_TRUE(showsText("Wait on"));
    game().wait(0.2);
    EXPECT_FALSE(showsText("Wait on"));

    showHolding(controller(), "Again");
    game().wait(19);
    EXPECT_TRUE(showsText("Again"));
}

TEST_F(PopUpsTest, EachVisitOfTheMapShowsTheServersNextMessage) {
    const std::string banner = gateway.url() + "/banner.png";
    arriveWith(R"([{"id": 3, "type": "standard", "message": "Welcome back"},
                   {"id": 4, "type": "banner", "url": ")" +
               banner + R"("},
                   {"id": 5, "type": "yesno", "message": "Visit us?", "yes": "Sure", "no": "Later", "link": "https://example.org/"},
                   {"id": 6, "type": "promo", "title": "Sale", "message": "Shop now?", "yes": "Go", "link": "shop-coins"}])");
    play(R"(expect "Welcome back"
            tap @CloseButton)");
    revisitMap();
    game().expect(Target::named(banner));
    EXPECT_FALSE(showsText("Welcome back"));
    play("tap @CloseButton");
    revisitMap();
    play(R"(expect "Later"
            tap "Sure"
            wait 1)");
    EXPECT_THAT(game().platform().openedLinks(), ElementsAre("https://example.org/"));
    // The link of this last message names a part of the shop and no web address, so the tap opens
    // a dialog in the game.
    revisitMap();
    play(R"(expect "Sale"
            tap "Go")");
    expectText(OVERLAY_SHOP);
}

TEST_F(PopUpsTest, ANewerVersionIsOfferedInPlaceOfAMessageOncePerRun) {
    gateway.server()->latestVersion = CURRENT_VERSION_INSTALLED + 1;
    gateway.server()->versionMessage = "Update?";
    arriveWith(R"([{"id": 3, "type": "standard", "message": "Welcome back"}])");
    EXPECT_FALSE(showsText("Welcome back"));
    play(R"(expect "Update?"
            tap "No")");
    // The question has used up this run's offer, so the second visit gets the message that it held
    // back.
    revisitMap();
    EXPECT_TRUE(showsText("Welcome back"));
    EXPECT_FALSE(showsText("Update?"));
}

TEST_F(PopUpsTest, AYesToTheNewerVersionOpensTheStoreIfTheBuildNamesOne) {
    gateway.server()->latestVersion = CURRENT_VERSION_INSTALLED + 1;
    arriveWith("[]");
    play("tap \"Yes\"\nwait 1\ntap @settingsButton");
    const std::string store = RateMyApp().address(game().platform().device().manufacturer);
    // The vector has no element if the address is empty and one otherwise, so the same check
    // serves builds with and without a store.
    EXPECT_EQ(game().platform().openedLinks(), std::vector(store.empty() ? 0 : 1, store));
}

TEST_F(PopUpsTest, ABannerThatArrivesAfterItsPopUpHasMovedOnIsDropped) {
    const std::string banner = gateway.url() + "/banner.png";
    enterMap();
    controller().bubbleEvent(EVENT_SHOW_BANNER, banner);
    // The message takes over before the banner's picture has loaded; the wait after it gives the
    // picture time to arrive.
    showMessage(controller(), "Hello");
    game().wait(2);
    EXPECT_FALSE(showsName(banner));
}

} // namespace
} // namespace zumbary

/*
 * Asks friends for coins and honey through the real dialogs and checks which gifts the test server
 * then holds and what the log says. Each test enters the map, opens the request, and either
 * completes it, declines it or closes the dialog. The gateway can be told to refuse a call, which
 * drives the retry path.
 */
#include "flow/ShopFixture.h"
#include "gateway/TestGateway.h"

namespace zumbary {
namespace {

using namespace testing;
using namespace Constants;

class AskingFriendsTest : public ShopFixture {
protected:
    // The game is built on its first use, so an address set here reaches it. The body runs after
    // all members exist, so the gateway is ready although it is declared last.
    AskingFriendsTest() { options.game.gateway = gateway.url(); }

    void askForCoins() { play("tap @plusButton\ntap \"Ask Friends\""); }
    // That Ada's two friends have been asked, and nobody else.
    void expectRequest(int type, int amount) {
        ASSERT_TRUE(game().waitUntil([this] { return !gateway.server()->gifts.empty(); }));
        EXPECT_THAT(gateway.server()->gifts, ElementsAre(FieldsAre("11", "100", "Ada", type, amount),
                                                         FieldsAre("22", "100", "Ada", type, amount)));
        EXPECT_THAT(logged("social: request"), ElementsAre(HasSubstr("Ada needs your help in Zumbary Kerfle")));
    }

    TestGateway gateway;
};

TEST_F(AskingFriendsTest, AFailedLinkLeavesTheCoinDialogOpenForAnotherTry) {
    gateway.misbehave("linkFacebook", TestGateway::Fault::Refuse);
    enterMap();
    askForCoins();
    expectText(TextLibrary::FACEBOOK_MESSAGE_COULDNOTCONNECT);
    play("wait 1\ntap @CloseButton\nwait 1");
    EXPECT_THAT(logged("social: request"), IsEmpty());

    gateway.behave();
    play(R"(tap "Ask Friends")");
    expectRequest(SERVER_GIFT_COINS, -50);
    // Both presses are counted, the failed one included, while expectRequest has just found a
    // single request.
    EXPECT_THAT(logged("analytics: Friend_Coins_Requested"), SizeIs(2));
    EXPECT_FALSE(showsText("Ask Friends"));
}

TEST_F(AskingFriendsTest, AnExistingAccountAsksOnlyIfItIsRetrieved) {
    gateway.server()->addPlayer("100", "Ada").progress = R"({"player": {"iCoins": 9000}})";
    enterMap();
    askForCoins();
    // Declining must leave the coin dialog open, since the next script taps Ask Friends without
    // opening it again.
    play("tap \"No\"\nwait 5");
    EXPECT_THAT(logged("social: request"), IsEmpty());

    play("tap \"Ask Friends\"\ntap \"Yes\"");
    expectRequest(SERVER_GIFT_COINS, -50);
}

TEST_F(AskingFriendsTest, NothingFollowsADialogThatIsClosedMeanwhile) {
    enterMap();
    askForCoins();
    play("tap @CloseButton\nwait 10");
    EXPECT_THAT(logged("social: request"), IsEmpty());
}

TEST_F(AskingFriendsTest, HoneyIsAskedForTheIslandThatIsStuckAndInThePlayersName) {
    prepareSave([](ZumbaryPlayer& saved) {
        saved.UnlockLevel("island6", 0);
        saved.SetActiveIsland("island6");
    });
    // This first use starts the game, so the flag below goes onto the profile of the running game.
    game().wait(1);
    player().SetIslandLockedCeremony(true);
    enterMap();
    play(R"(tap "Ask For Honey")");
    expectRequest(SERVER_GIFT_HONEY, -6);
    EXPECT_FALSE(showsText("Ask For Honey"));
}

} // namespace
} // namespace zumbary

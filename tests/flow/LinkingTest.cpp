/*
 * Links the player to a social account against a gateway run by the test, and checks what the
 * player, the server and the screen show afterwards. An attempt starts from the title's button or
 * from requestFacebookLink, holds the player behind a message, and ends in a link, an error or a
 * question about an existing account. Faults are switched on at the gateway between steps, so
 * their place in a test decides which request fails. The last test plays two installs in turn
 * against one server.
 */
#include "flow/ShellFixture.h"
#include "gateway/TestGateway.h"

#include <gmock/gmock.h>

namespace zumbary {
namespace {

using namespace testing;
using namespace Constants;

const std::string EXISTING_ACCOUNT = "Ada " + TextLibrary::FACEBOOK_MESSAGE_EXISTING_ACCOUNT;

class LinkingTest : public ShellFixture {
protected:
    LinkingTest() {
        // The gateway is a member and so already exists when this body runs; its address has to be
        // in the options before the game starts.
        options.game.gateway = gateway.url();
        useSocial(
            R"({"id": "100", "name": "Ada", "friends": [{"id": "11", "name": "Ben"}, {"id": "22", "name": "Cy"}]})");
    }

    // Success and failure both have to end this way: the message is gone within ten seconds and
    // the flag is cleared, so the player is not left waiting.
    void expectHoldingToEnd() {
        EXPECT_TRUE(game().waitUntil([this] { return !showsText(TextLibrary::FACEBOOK_MESSAGE_RETRIEVING); }, 10));
        EXPECT_FALSE(initialFBLogin);
    }
    void expectFailure() {
        expectText(TextLibrary::FACEBOOK_MESSAGE_COULDNOTCONNECT);
        expectHoldingToEnd();
        play("tap @CloseButton");
    }

    TestGateway gateway;
};

TEST_F(LinkingTest, TheTitlesButtonLinksTheAccountAndReportsTheFriends) {
    enterMap("socialbutton");
    expectHoldingToEnd();
    // The friends are reported some time after the link itself.
    game().wait(10);
    EXPECT_EQ(player().GetPlayerSaveData().sFacebookID, "100");
    const auto server = gateway.server();
    ASSERT_TRUE(server->findPlayer("100"));
    EXPECT_THAT(server->findPlayer("100")->friends, ElementsAre("11", "22"));
}

TEST_F(LinkingTest, WithoutASocialNetworkTheLinkFailsAtOnce) {
    options.game.social.clear();
    enterMap("socialbutton");
    // Looks at the screen as it is, without waiting, which is what "at once" comes down to.
    EXPECT_TRUE(showsText(TextLibrary::FACEBOOK_MESSAGE_COULDNOTCONNECT));
    expectFailure();
}

TEST_F(LinkingTest, ASecondAttemptDoesNotReadTheOutcomeOfTheFirst) {
    gateway.misbehave("linkFacebook", TestGateway::Fault::Refuse);
    enterMap("socialbutton");
    expectFailure();
    EXPECT_FALSE(player().isLinked());

    gateway.behave();
    requestFacebookLink(controller());
    expectHoldingToEnd();
    // The first attempt's failure must not be taken for the result of this one.
    EXPECT_FALSE(showsText(TextLibrary::FACEBOOK_MESSAGE_COULDNOTCONNECT));
    EXPECT_TRUE(player().isLinked());
}

TEST_F(LinkingTest, AnUnreachableServerIsGivenUpOnAfterSixSeconds) {
    gateway.stop();
    enterMap();
    requestFacebookLink(controller());
    // The two waits bracket the limit: still trying after 6.2 seconds, given up by 6.8.
    game().wait(6.2);
    EXPECT_TRUE(showsText(TextLibrary::FACEBOOK_MESSAGE_RETRIEVING));
    game().wait(0.6);
    EXPECT_TRUE(showsText(TextLibrary::FACEBOOK_MESSAGE_COULDNOTCONNECT));
}

TEST_F(LinkingTest, DecliningAnExistingAccountLeavesThePlayerUnlinkedAndIsAskedAgainNextTime) {
    // The server knows this social account before the player links it, which is what brings up the
    // question.
    gateway.server()->addPlayer("100", "Ada");
    enterMap("socialbutton");
    expectText(EXISTING_ACCOUNT);
    play(R"(tap "No")");
    expectHoldingToEnd();
    EXPECT_FALSE(player().isLinked());

    requestFacebookLink(controller());
    game().wait(5);
    EXPECT_TRUE(showsText(EXISTING_ACCOUNT));
    // Set once the question is on screen, so that the lookup succeeds and the retrieval after
    // "Yes" is what fails.
    gateway.misbehave(TestGateway::EVERY_METHOD, TestGateway::Fault::Rubbish);
    play(R"(tap "Yes")");
    expectFailure();
}

TEST_F(LinkingTest, ASecondInstallRetrievesTheAccountAndRebuildsTheMap) {
    enterMap("socialbutton");
    expectHoldingToEnd();
    player().UnlockLevel("island1", 1);
    player().sendOverallProgress(true);
    // Time for the progress to reach the server, the one place it will survive.
    game().wait(15);
    // Copied, because the player is another one after the restart.
    const int account = player().GetPlayerSaveData().iPlayerID;

    game().quit();
    // Both the save and its predecessor go, while the game is not running, so the restart finds
    // neither.
    for (const char* save : {"ZumbaryKerfleShared.json", "ZumbaryKerfleShared.previous.json"})
        std::filesystem::remove(dataFolder().path() / save);
    game().restart();
    enterMap("socialbutton");
    const Ref<BasicMenu> firstMap = controller().screen();
    expectText(EXISTING_ACCOUNT);
    play(R"(tap "Yes")");
    ASSERT_TRUE(game().waitUntil(bannerUp));
    waitForScreen(MENU_MAP);
    expectHoldingToEnd();
    // The reference becomes empty when its screen is destroyed, which shows that the map was built
    // anew and not just updated.
    EXPECT_FALSE(firstMap);
    EXPECT_EQ(player().GetPlayerSaveData().iPlayerID, account);
    EXPECT_TRUE(player().isLevelUnlocked("island1", 1));
}

} // namespace
} // namespace zumbary

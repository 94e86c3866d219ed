// Whole journeys between installs of the game that share one server. They take turns, as there can be
// only one game at a time.
#include "flow/LevelFixture.h"
#include "gateway/TestGateway.h"
#include "model/server/ServerQuery.h"

#include <gmock/gmock.h>

namespace zumbary {
namespace {

using namespace testing;
using namespace Constants;

// Ada and Bea list each other as friends. The tests use the ids again, 11 for Ada and 22 for Bea,
// to find their accounts, gifts and requests on the server.
constexpr const char* ADA = R"({"id": "11", "name": "Ada", "friends": [{"id": "22", "name": "Bea"}]})";
constexpr const char* BEA = R"({"id": "22", "name": "Bea", "friends": [{"id": "11", "name": "Ada"}]})";

class OnlinePlayTest : public LevelFixture {
protected:
    // The gateway member is built before this body runs, so its address is known before a test
    // starts the game.
    OnlinePlayTest() { options.game.gateway = gateway.url(); }

    // Puts the game down, and picks up another device with this person logged in on it.
    void takeDevice(std::string_view device, const char* person) {
        // The edit is empty and leaves the save as it is. The call is made to put the running game
        // down before the options below change.
        prepareSave([](ZumbaryPlayer&) {});
        // A folder for each device name keeps the saves apart. Going back to a name finds the save
        // that was left there, which comeBack relies on.
        options.game.dataDir = dataFolder().path() / device;
        useSocial(person);
    }
    // A player who has completed the first levels, and links the account from the title.
    void join(std::string_view device, const char* person, int levelsWon = 0) {
        takeDevice(device, person);
        prepareSave([levelsWon](ZumbaryPlayer& saved) {
            skipTutorial(saved);
            // With levelsWon at 3, ids 0 to 2 are completed and UnlockLevel is called with 1 to 3.
            // With the default of 0 the save gets no wins at all.
            for (int id = 0; id < levelsWon; ++id) {
                saved.GetLevelSaveData(id).bCompleted = true;
                saved.UnlockLevel("island1", id + 1);
            }
        });
        enterMap("socialbutton");
        waitForServer();
        // A fatal failure in a helper ends the helper and not the test that called it, so later
        // failures in the same test may merely follow from this one.
        ASSERT_TRUE(player().isLinked());
    }
    // A linked player is greeted with the invitation, and closing it fetches the gifts.
    void comeBack(std::string_view device, const char* person) {
        // The device must have been through join before, or its save holds no linked player and
        // there is no invitation to close.
        takeDevice(device, person);
        enterMap();
        play("tap @CloseButton");
        waitForServer();
    }
    // The fixed wait comes first because the queue may still be empty just after a tap, before the
    // game has put its queries in it.
    void waitForServer() {
        game().wait(3);
        ASSERT_TRUE(game().waitUntil([] { return player().getServerQueries().empty(); }));
    }

    // One gateway serves all the devices of a test and outlives the restarts of the game. Its
    // server's data also survives stop and start, so a test can cut the connection and then look
    // at what arrived.
    TestGateway gateway;
};

// The 1350 coins are the 1200 that the other tests here see without a bonus, plus the 150 set as
// the link bonus. The restart then shows that a second start neither makes another account nor
// pays the bonus again.
TEST_F(OnlinePlayTest, AFirstStartGetsOneAccountAndItsStoryWaitsForTheLink) {
    gateway.server()->linkBonus = 150;
    takeDevice("new", ADA);
    enterMap("socialbutton");
    waitForServer();
    game().expect(Target::text(TextLibrary::TUTORIAL_SPEECH_INTRO_TEXT_01));
    EXPECT_EQ(player().GetCoins(), 1350);

    game().restart();
    waitForServer();
    const auto server = gateway.server();
    ASSERT_THAT(server->accounts, ElementsAre(testing::Key(player().GetPlayerSaveData().iPlayerID)));
    EXPECT_EQ(server->findPlayer("11")->coins, 1350);
}

// Ada already has an account on the server, so connecting asks a question that needs a "Yes". The
// reports are queued before the tap, which puts the link behind them.
TEST_F(OnlinePlayTest, ALinkWaitsItsTurnBehindTheReportsOfALongSpellOfPlay) {
    gateway.server()->addPlayer("11", "Ada");
    useSocial(ADA);
    enterMap();
    waitForServer();
    for (int level = 0; level < LEVELS_PER_ISLAND; ++level)
        ServerQuery::sendUpdateLevelScore(level, 1000);
    play(R"(tap @settingsButton
            tap "Connect"
            tap "Yes")");
    waitForServer();
    EXPECT_TRUE(player().isLinked());
    EXPECT_FALSE(showsText(TextLibrary::FACEBOOK_MESSAGE_COULDNOTCONNECT));
}

// The queue ahead moves all along, but the player is not kept waiting for more than 20 s.
TEST_F(OnlinePlayTest, ALinkBehindHalfAMinuteOfReportsIsGivenUpOnAfterTwentySecondsButStillLinks) {
    useSocial(ADA);
    enterMap();
    waitForServer();
    for (int level = 0; level < 3 * LEVELS_PER_ISLAND; ++level)
        ServerQuery::sendUpdateLevelScore(level, 1000);
    play(R"(tap @settingsButton
            tap "Connect")");
    // The limit of 30 s lies well beyond the expected 20, so a message that comes late shows up as
    // a wrong time.
    EXPECT_NEAR(secondsUntil([this] { return showsText(TextLibrary::FACEBOOK_MESSAGE_COULDNOTCONNECT); }, 30), 20, 1);
    EXPECT_FALSE(player().isLinked());
    // The message ends the player's wait but not the link itself, which goes through once the
    // reports ahead of it are done.
    waitForServer();
    EXPECT_TRUE(player().isLinked());
}

TEST_F(OnlinePlayTest, ARequestForCoinsComesBackAsAGift) {
    join("bea", BEA);
    join("ada", ADA);
    play("tap @plusButton\ntap \"Ask Friends\"");
    waitForServer();

    comeBack("bea", BEA);
    play(R"(tap @inboxButton
            expect "Ada needs coins!")");
    play(R"(tap "Gift Coins")");
    waitForServer();
    // Bea still has 1200 coins, so a gift costs the giver nothing.
    EXPECT_EQ(player().GetCoins(), 1200);

    comeBack("ada", ADA);
    play(R"(tap @inboxButton
            expect "Bea gave you 50 free coins!"
            tap "Accept Coins"
            tap @CloseButton
            expect "1250")");
    waitForServer();
    EXPECT_THAT(player().getCurrentGifts(), IsEmpty());
    // The server must agree with the device: 1200 and the gift of 50 make 1250 on both.
    EXPECT_EQ(gateway.server()->findPlayer("11")->coins, 1250);
}

TEST_F(OnlinePlayTest, ARequestForHoneyComesBackAndOpensTheNextIsland) {
    join("bea", BEA);
    join("ada", ADA, LEVELS_PER_ISLAND);
    // The flag is set away from the map, so that the map finds it on arrival and offers to ask for
    // honey.
    changeTo(MENU_GAME);
    player().SetIslandLockedCeremony(true);
    changeTo(MENU_MAP);
    play(R"(tap "Ask For Honey")");
    waitForServer();

    comeBack("bea", BEA);
    play(R"(tap @inboxButton
            expect "Ada needs Honey!"
            tap "Gift Honey")");
    waitForServer();

    comeBack("ada", ADA);
    play(R"(tap @inboxButton
            tap "Accept Honey"
            tap @CloseButton)");
    EXPECT_TRUE(game().waitUntil([] { return player().isIslandUnlocked("island2"); }));
    // The gift opens the island, and the first island's honey target is paid out as coins at the
    // conversion rate on top of the 1200.
    EXPECT_EQ(player().GetCoins(), 1200 + ISLAND_DATA[0].honeyTarget * HONEY_CONVERSION_RATES);
    EXPECT_THAT(gateway.server()->gifts, IsEmpty());
}

TEST_F(OnlinePlayTest, AGiftAcceptedOfflineIsNotBroughtBackByAnEarlierFetch) {
    join("ada", ADA);
    // The fields are the receiver's id, the sender's id and name, the kind and the amount. A gift
    // has a positive amount; a request has a negative one, as in the -50 of a later test.
    gateway.server()->gifts.push_back({"11", "22", "Bea", SERVER_GIFT_COINS, 50});
    comeBack("ada", ADA);
    // The gift is on the device by now but is accepted with the server out of reach, so the server
    // still lists it when the gateway returns. A balance of 1250 and not 1300 shows that it was
    // counted once.
    gateway.stop();
    play(R"(tap @awardsButton
            tap @CloseButton
            wait 2
            tap @inboxButton
            tap "Accept All"
            wait 2)");
    gateway.start();
    waitForServer();
    EXPECT_THAT(player().getCurrentGifts(), IsEmpty());
    EXPECT_EQ(player().GetCoins(), 1250);
}

TEST_F(OnlinePlayTest, AFriendsPlayShowsAsAFaceOnTheMapAndARowOnTheLeaderboard) {
    gateway.server()->addPlayer("33", "A stranger").scores[TEST_LEVEL] = 99999;
    join("bea", BEA, TEST_LEVEL);
    play("tap @level4\ntap @CloseButton");
    startLevel(textLevel({". . . . . . R R"}));
    winLevel();
    openResults();
    // The score is kept as text now, because player() is Ada once the device changes.
    const std::string score = std::to_string(player().GetLevelSaveData(TEST_LEVEL).iHighScore);
    game().wait(12);
    play(R"(tap "Map")");
    waitForServer();

    // Ada has completed two levels more than Bea had at her start, and Bea has won one since, so
    // the two have not got equally far.
    join("ada", ADA, TEST_LEVEL + 2);
    comeBack("ada", ADA);
    for (const char* face : {"playerFace", "friendFace"})
        game().expect(Target::named(face));
    play("tap @level4\nexpect \"Bea\"");
    EXPECT_TRUE(showsText(score));
    EXPECT_FALSE(showsText("A stranger"));
    // The stranger has the highest score but is nobody's friend, so the row appears only after the
    // arrow has left the friends' list.
    play("tap @rightarrow_idle\nexpect \"A stranger\"");
}

TEST_F(OnlinePlayTest, AGatewayThatVanishesInMidCallLosesNoQuery) {
    join("ada", ADA);
    gateway.misbehave("addUserGifts", TestGateway::Fault::Stall);
    play("tap @plusButton\ntap \"Ask Friends\"");
    // Stopping is put off until the call has reached the gateway, so that it breaks off in the
    // middle. The join has made calls already, so back() has an element to return.
    ASSERT_TRUE(game().waitUntil([this] { return gateway.methodsCalled().back() == "addUserGifts"; }));
    gateway.stop();
    play("wait 10\nrestart\nwait 10");

    // The stall is lifted before the gateway returns, or the repeated call would hang as well. The
    // single entry below shows that the request survived the restart and was not stored twice.
    gateway.behave();
    gateway.start();
    waitForServer();
    EXPECT_THAT(gateway.server()->gifts, ElementsAre(FieldsAre("22", "11", "Ada", SERVER_GIFT_COINS, -50)));
}

TEST_F(OnlinePlayTest, AnAccountThatArrivesDuringALevelCostsNeitherTheLevelNorItsScore) {
    join("ada", ADA);
    ++gateway.server()->findPlayer("11")->session; // As if another device had played since.
    // The restart is made offline so that the level begins before the account's details are there.
    // They arrive while it is being played.
    gateway.stop();
    play("restart");
    enterMap();
    play("tap @CloseButton");
    startLevel(textLevel({". . . . . . R R"}));
    gateway.start();
    ASSERT_TRUE(game().waitUntil([] { return ServerQuery::state().detailsRetrieved; }));

    winLevel();
    openResults();
    EXPECT_GT(player().GetLevelSaveData(TEST_LEVEL).iHighScore, 0);
}

class GameServiceTest : public OnlinePlayTest, public WithParamInterface<std::string> {};

// The install first gets account 2 and then switches to Ada's account 1, as the Swap_User entry
// shows. The 700 comes from the high score of level 0 in the progress stored on the server.
TEST_P(GameServiceTest, OnlyAndroidHearsOfRetrievedAchievementsAndTheTotalScore) {
    gateway.server()->addPlayer("11", "Ada").progress = R"({
        "player": {"iPlayerID": 1}, "achievements": {"Veteran": {"bComplete": true}},
        "levels": {"0": {"bUnlocked": true, "bCompleted": true, "iHighScore": 700}}})";
    options.game.device = GetParam();
    useSocial(ADA);
    enterMap("socialbutton");
    expectText("Yes");
    play(R"(tap "Yes"
            tap @CloseButton)");
    startLevel(textLevel({". . . . . . R R"}));
    winLevel();
    openResults();

    if (isAndroid)
        EXPECT_THAT(logged("game service: "),
                    ElementsAre(EndsWith("sign in"), HasSubstr("unlock"), HasSubstr("score 700")));
    else
        EXPECT_THAT(logged("game service: "), IsEmpty());
    EXPECT_THAT(logged("analytics: Swap_User"), ElementsAre(EndsWith(R"({"newuser":1,"olduser":2})")));
    EXPECT_THAT(logged("analytics: user").back(), EndsWith(R"("1")"));
    EXPECT_THAT(logged("analytics: Level_Started"), ElementsAre(EndsWith(R"({"level":5})")));
    EXPECT_THAT(logged("analytics: Level_Completed_Success "), ElementsAre(HasSubstr(R"("totalscore":700)")));
}

INSTANTIATE_TEST_SUITE_P(Platforms, GameServiceTest, Values("android-480x800", "iphone4"));

} // namespace
} // namespace zumbary

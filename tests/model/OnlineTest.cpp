// The queue and the account against the test gateway, over real HTTP.
#include "engine/io/LoaderQueue.h"
#include "engine/tween/TweenClock.h"
#include "gateway/TestGateway.h"
#include "model/ModelFixture.h"

namespace zumbary {
namespace {

using Call = TestGateway::Call;
using Fault = TestGateway::Fault;

class OnlineTest : public ModelFixture {
protected:
    // A second call within a test is a restart: the running model quits first, and the new one
    // loads the save it left.
    void startOnline() { start(gateway.url()); }

    // Flushes once the last flush's second is over, and gives the queue the time it needs.
    void flushAndWait(double seconds = 15) {
        wait(1.1);
        ServerQuery::sendLatestQueries();
        wait(seconds);
    }

    // An ASSERT needs a void function and leaves only this helper, so after a failure the calling
    // test still runs on.
    void startWithAccount() {
        startOnline();
        flushAndWait();
        ASSERT_THAT(queuedKinds(), IsEmpty());
    }

    // The waiting state is expected before any time passes, so it is set by the request and not by
    // the answer. The id goes to the server only; a test that needs it on the player sets it
    // there.
    int link(const std::string& id, const std::string& name) {
        player().setPlayerName(name);
        ServerQuery::sendLinkFacebook(id, name);
        EXPECT_EQ(ServerQuery::state().facebookLinkState, ServerQuery::STATE_FACEBOOK_LINK_WAITING);
        flushAndWait();
        return ServerQuery::state().facebookLinkState;
    }

    // Quits, and swaps the data folder's save for that of another device.
    void switchDevice() {
        // The model must be gone before its save is read, because quitting may still write.
        quit();
        // Read before the exchange below fills m_otherSave. On the first switch it is empty and no
        // save is put back, so the next start is a fresh install; the second switch returns to the
        // first device.
        const bool used = !m_otherSave.empty();
        const std::string other = std::exchange(m_otherSave, dataFolder().read(SAVE));
        for (const auto& file : std::filesystem::directory_iterator(dataFolder().path()))
            std::filesystem::remove(file);
        if (used)
            dataFolder().write(SAVE, other);
        startWithAccount();
    }

    long callsOf(const std::string& method) const { return std::ranges::count(gateway.methodsCalled(), method); }

    TestGateway gateway;

private:
    std::string m_otherSave;
};

// A later score for level 3 takes over the place of the earlier one, so 300 goes out once and
// still ahead of level 4. The coins are likewise sent once, as the total 1200 + 50 = 1250. The
// status check comes from the restart and stands behind what was queued before it.
TEST_F(OnlineTest, TheQueueArrivesInOrderAcrossARestartAndASpellOffline) {
    gateway.stop();
    startOnline();
    ServerQuery::sendUpdateLevelScore(3, 100);
    ServerQuery::sendUpdateLevelScore(4, 200);
    ServerQuery::sendUpdateLevelScore(3, 300);
    player().UpdateCoins(50);
    wait(10);
    startOnline();
    wait(10);

    gateway.start();
    wait(20);
    gateway.stop();
    ServerQuery::sendUpdateHoney(8);
    ServerQuery::sendUpdateDLCProgress(101);
    // Six flushes are one more than the five refusals that send a head to the back. The honey
    // still arrives ahead of the DLC progress, so a gateway that cannot be reached does not count
    // as refusing.
    for (int flush = 0; flush < 6; ++flush)
        flushAndWait(1);
    gateway.start();
    wait(15);

    EXPECT_THAT(gateway.calls(),
                ElementsAre(Call{"createAccount"}, Call{"currencyEarned", {"1", "1250"}},
                            Call{"updateScores", {"1", "3", "300"}}, Call{"updateScores", {"1", "4", "200"}},
                            Call{"checkMessageStatus", {"1", "0", "2"}}, Call{"retrieveStatus", {"1"}},
                            Call{"updateHoney", {"1", "8"}}, Call{"updateDLCProgress", {"1", "101"}}));
    EXPECT_THAT(saved()["paServerQueries"], IsEmpty());
    EXPECT_EQ(saved()["m_PlayerSaveData"]["iPlayerID"], 1);
}

TEST_F(OnlineTest, WithoutAGatewayNothingIsWaitedFor) {
    start();
    ServerQuery::sendLatestQueries();
    EXPECT_FALSE(ServerQuery::state().queriesInProcess);
    wait(3);
    EXPECT_EQ(engine().tweens().count(), 0);
    EXPECT_EQ(ProfilePictures::addressOf("22"), "");
}

TEST_F(OnlineTest, ACallThatFailsLosesNoQueryAndWaitsForTheNextFlush) {
    startWithAccount();
    int honey = 0;
    // Each round sends a different total, so the server's value at the end must come from this
    // round and not from the one before.
    for (const Fault fault : {Fault::HangUp, Fault::Rubbish, Fault::Stall}) {
        gateway.misbehave("updateHoney", fault);
        ServerQuery::sendUpdateHoney(++honey);
        const long before = callsOf("updateHoney");
        // The long wait gives a second call time to show itself. The count of exactly one more
        // shows that the failed query rests until the next flush.
        flushAndWait(40);
        EXPECT_EQ(callsOf("updateHoney"), before + 1);
        EXPECT_THAT(queuedKinds(), ElementsAre("updateHoney"));

        gateway.behave();
        flushAndWait();
        EXPECT_THAT(queuedKinds(), IsEmpty());
        EXPECT_EQ(gateway.server()->accounts[1].honey, honey);
    }
}

TEST_F(OnlineTest, ATotalThatChangesDuringItsCallIsSentAgain) {
    startWithAccount();
    player().UpdateCoins(1);
    ServerQuery::sendLatestQueries();
    // The call carrying 1201 is still under way here. Its success must not remove the query, which
    // by now stands for 1202. With the 1200 of the first start that makes three calls, the last of
    // them without another flush.
    player().UpdateCoins(1);
    wait(3);
    EXPECT_EQ(callsOf("currencyEarned"), 3);
    EXPECT_EQ(gateway.server()->accounts[1].coins, 1202);
}

TEST_F(OnlineTest, AHeadRefusedFiveTimesGoesToTheBackUnlessItCreatesTheAccount) {
    gateway.misbehave(TestGateway::EVERY_METHOD, Fault::Refuse);
    startOnline();
    wait(30);
    // All five calls are createAccount. It keeps its place after the fifth refusal, since the
    // queries behind it are of no use without an account.
    EXPECT_EQ(gateway.calls().size(), 5U);
    EXPECT_THAT(queuedKinds(), ElementsAre("createAccount", "currencyEarned"));

    gateway.behave();
    gateway.misbehave("currencyEarned", Fault::Refuse);
    ServerQuery::sendUpdateHoney(8);
    flushAndWait(30);
    EXPECT_EQ(callsOf("currencyEarned"), 5);
    // The fifth refusal moves the coins behind the honey and ends this run, so the honey is sent
    // only by the next flush.
    EXPECT_THAT(queuedKinds(), ElementsAre("updateHoney", "currencyEarned"));

    flushAndWait(30);
    EXPECT_THAT(queuedKinds(), ElementsAre("currencyEarned"));
}

TEST_F(OnlineTest, TheStatusAnswerSparesCoinsThatTheServerHasNotHeardOf) {
    startWithAccount();
    // Changed on the server behind the client's back. The next start queues a status check, and
    // its answer replaces the local 1200.
    gateway.server()->accounts[1].coins = 900;
    startWithAccount();
    EXPECT_EQ(player().GetCoins(), 900);

    startOnline();
    // The total is now 900 + 500 = 1400, while the server still answers 900. Taking that answer
    // would lose the 500, so the local total stays and is sent afterwards.
    player().UpdateCoins(500); // queued behind the status check
    flushAndWait();
    EXPECT_EQ(player().GetCoins(), 1400);
    EXPECT_EQ(gateway.server()->accounts[1].coins, 1400);
}

TEST_F(OnlineTest, ALinkThatFailsCanBeTriedAgain) {
    gateway.server()->linkBonus = 150;
    startWithAccount();
    gateway.misbehave("linkFacebook", Fault::Refuse);
    EXPECT_EQ(link("11", "Ada"), ServerQuery::STATE_FACEBOOK_LINK_FAILURE);
    EXPECT_EQ(callsOf("linkFacebook"), 1);
    EXPECT_FALSE(player().isLinked());

    gateway.behave();
    EXPECT_EQ(link("11", "Ada"), ServerQuery::STATE_FACEBOOK_LINK_SUCCESS);
    EXPECT_TRUE(player().isLinked());
    // The starting 1200 plus the bonus of 150, paid once although two attempts were made.
    EXPECT_EQ(player().GetCoins(), 1350);
}

TEST_F(OnlineTest, ASecondInstallRetrievesTheAccountAndKeepsItsOwnGains) {
    startWithAccount();
    player().UnlockLevel("island2", 0);
    link("11", "Ada");

    switchDevice();
    // This device starts at 1200 as a fresh install, so it holds 1500 when it finds the account
    // taken. The retrieved account brings its id and island2, and the 300 must survive that.
    player().UpdateCoins(300);
    ASSERT_EQ(link("11", "Ada"), ServerQuery::STATE_FACEBOOK_LINK_ALREADYEXISTS);
    player().setFacebookID("11");
    ServerQuery::sendRetrieveExistingAccount();
    flushAndWait();

    EXPECT_TRUE(ServerQuery::state().detailsRetrieved);
    EXPECT_TRUE(ServerQuery::state().retrievedAccountDetails);
    EXPECT_EQ(player().GetPlayerSaveData().iPlayerID, 1);
    EXPECT_TRUE(player().isIslandUnlocked("island2"));

    // The status checks of the next starts must not take the coins back.
    startWithAccount();
    startWithAccount();
    EXPECT_EQ(player().GetCoins(), 1500);
}

TEST_F(OnlineTest, AGarbledAccountIsAskedForAgainThreeTimesARun) {
    startWithAccount();
    // The outer answer is valid and reports success, but the text in progress is cut off, so the
    // fault shows only when that inner text is parsed.
    gateway.answerWith("retrieveStatus", R"({"state": "success", "detail": {"progress": "{cut sho"}})");
    ServerQuery::sendRetrieveAccount();
    ServerQuery::sendUpdateHoney(8);
    flushAndWait();

    // The first request and three repeats. After them the query is given up, or the honey queued
    // behind it would never be sent.
    EXPECT_EQ(callsOf("retrieveStatus"), 4);
    EXPECT_EQ(callsOf("updateHoney"), 1);
    EXPECT_THAT(queuedKinds(), IsEmpty());
    EXPECT_FALSE(ServerQuery::state().retrievedAccountDetails);
}

TEST_F(OnlineTest, FriendsSeeEachOtherAndExchangeGifts) {
    const auto collectGifts = [this](const std::string& id) {
        ServerQuery::sendGetUserGifts(id);
        flushAndWait();
        // Counted before the gifts are accepted, which empties the list.
        const std::size_t count = player().getCurrentGifts().size();
        player().acceptAllGifts();
        flushAndWait();
        return count;
    };

    startWithAccount();
    link("11", "Ada");
    ServerQuery::sendUpdateProgress(4);
    ServerQuery::sendUpdateLevelScore(0, 700);
    ServerQuery::sendFriendCoinRequest("11", "Ada", {"22"});
    ServerQuery::sendFriendHoneyRequest("11", "Ada", {"22"});
    flushAndWait();

    switchDevice();
    link("22", "Bea");
    // The stranger is not in the friend list, so the score of 900 leads the global board and is
    // missing from the friends' one.
    gateway.server()->addPlayer("33", "Stranger").scores[0] = 900;
    ServerQuery::sendFacebookFriendList(" 11");
    ServerQuery::sendGetFriendProgress();
    ServerQuery::sendGetLeaderboards(0);
    // This also flushes the three requests above, so the checks that follow depend on it. Both
    // entries are requests: answering them costs Bea nothing, and she stays at 1200.
    EXPECT_EQ(collectGifts("22"), 2U);
    EXPECT_THAT(player().getFriendForIsland(4), ElementsAre("11"));
    EXPECT_THAT(player().getFriendForIsland(0), IsEmpty());
    EXPECT_TRUE(ServerQuery::state().leaderboardSuccess);
    EXPECT_EQ(player().GetLevelSaveData(0).globalLeaderboard,
              (LeaderboardList{{0, {"Stranger", 900}}, {1, {"Ada", 700}}}));
    EXPECT_EQ(player().GetLevelSaveData(0).friendLeaderboard, (LeaderboardList{{0, {"Ada", 700}}}));
    EXPECT_EQ(player().GetCoins(), 1200);

    switchDevice();
    EXPECT_EQ(collectGifts("11"), 2U);
    // Bea's answers bring 50 coins and fill the jar from 0 to 60, the honey target of the first
    // island.
    EXPECT_EQ(player().GetCoins(), 1250);
    EXPECT_EQ(player().GetGlobalHoney(), 60);
    EXPECT_THAT(gateway.server()->gifts, IsEmpty());
}

TEST_F(OnlineTest, TheGatewayServesTheProfilePictures) {
    // Pictures are expected at the root of the host, so the path of the gateway script must be cut
    // off. The id is one path segment: its dots and slash are escaped too, or it would climb out
    // of its place.
    start(gateway.url() + "/system/gateway.php");
    EXPECT_EQ(ProfilePictures::addressOf("../a?b"),
              gateway.url() + "/%2E%2E%2Fa%3Fb/picture?type=large&width=400&height=400");

    LoaderQueue loader;
    bool loaded = false;
    loader.appendRemoteImage(ProfilePictures::addressOf("22"));
    loader.appendRemoteImage(gateway.url() + "/banner.png");
    loader.load([&loaded] { loaded = true; });
    EXPECT_TRUE(waitUntil([&loaded] { return loaded; }));
}

} // namespace
} // namespace zumbary

/*
 * Checks the calls that game code makes to outside services: social requests, the store link,
 * purchase analytics and the game service. The social tests let a request go out, report an answer
 * through the scripted network, and then compare the connection's flags with the list of what was
 * asked. The connections are reached through static functions, so the fixture initialises Facebook
 * anew for each test. The later fixture tests read the log instead, and count lines to show what
 * was sent and what was held back.
 */
#include "model/ModelFixture.h"
#include "model/services/RateMyApp.h"
#include "model/services/ZumbaryFlurry.h"
#include "support/ScriptedPlatform.h"

namespace zumbary {
namespace {

using Facebook = FacebookConnection;

// A social network whose reports the test makes.
struct SocialTest : testing::Test {
    // The members are built before this body runs, so the platform, engine and model already exist
    // when the connection is initialised.
    SocialTest() { Facebook::initialise(); }

    // Declared first because the platform takes its path, and so destroyed last, after everything
    // that may use the folder.
    TempFolder folder;
    ScriptedPlatform platform{{.dataDir = folder.path()}};
    ScriptedNetwork& network = platform.network;
    Engine engine{platform, 1};
    Model model;
};

TEST_F(SocialTest, ARequestLogsInFirst) {
    Facebook::requestProfile();
    network.report(SocialReport::LoginSucceeded);
    EXPECT_TRUE(Facebook::isLoginSuccessful());
    EXPECT_FALSE(Facebook::isProfileFinished());

    network.report(SocialReport::RequestAnswered, {.id = "11", .name = "Ada"});
    Facebook::requestFacebookFriends(true);
    network.report(SocialReport::RequestAnswered, {.friends = {"22"}});

    // One login serves both requests: the profile waits for it, while the friends are asked for
    // after it and go straight out.
    EXPECT_THAT(network.asked, ElementsAre("login", "profile", "players"));
    EXPECT_TRUE(Facebook::isProfileSuccessful() && Facebook::isFriendSuccessful());
    EXPECT_EQ(Facebook::oFacebookData().name, "Ada");
    EXPECT_THAT(Facebook::oFacebookFriends(), ElementsAre("22"));
}

TEST_F(SocialTest, ALoginKeptFromAnEarlierRunServesAtOnce) {
    network.authenticated = true;
    Facebook::requestProfile();
    EXPECT_THAT(network.asked, ElementsAre("profile"));
}

TEST_F(SocialTest, ADroppedRequestIsFinishedAndNeverCarriedOut) {
    Facebook::requestProfile();
    // Sharing while the login is still pending displaces the profile request, which counts as
    // finished without success.
    Facebook::share({.name = "score"});
    EXPECT_TRUE(Facebook::isProfileFinished() && !Facebook::isProfileSuccessful());

    network.report(SocialReport::LoginCancelled);
    EXPECT_TRUE(Facebook::isLoginFinished() && !Facebook::isLoginSuccessful());
    EXPECT_TRUE(Facebook::isPostFinished() && !Facebook::isPostSuccessful());

    // A later login that succeeds must not revive either request, so the network has been asked
    // for nothing but logins.
    Facebook::login();
    network.report(SocialReport::LoginSucceeded);
    EXPECT_THAT(network.asked, testing::Each("login"));
}

TEST_F(SocialTest, OnlyAFinishedInvitationCallsBackAndOnlyOnce) {
    std::vector<std::vector<std::string>> results;
    const auto invite = [&results] {
        Facebook::inviteFriends("Ada", "", [&results](const auto& friends) { results.push_back(friends); });
    };
    invite();
    network.report(SocialReport::LoginSucceeded);
    platform.step(engine, 0.11);
    network.report(SocialReport::DialogCancelled);
    invite();
    network.report(SocialReport::DialogFinished, {.to = {"22"}});
    // The second finished dialog belongs to this post. If the invitation's callback were still
    // held, it would run again and `results` would have two entries.
    Facebook::share({.name = "score"});
    network.report(SocialReport::DialogFinished);

    EXPECT_THAT(network.asked, ElementsAre("login", "invite Ada", "invite Ada", "post score"));
    EXPECT_THAT(results, ElementsAre(ElementsAre("22")));
}

TEST_F(SocialTest, WithoutTheServicesEverythingFailsAtOnce) {
    // From here on the platform returns null for both the network and the share sheet, so no
    // report can come and the flags must be settled within the calls themselves.
    platform.supported = false;
    Facebook::requestProfile();
    TwitterConnection::share("score");

    EXPECT_TRUE(Facebook::isLoginFinished() && !Facebook::isLoginSuccessful());
    EXPECT_TRUE(Facebook::isProfileFinished() && !Facebook::isProfileSuccessful());
    EXPECT_TRUE(TwitterConnection::isPostFinished() && !TwitterConnection::isPostSuccessful());
}

TEST(RateMyApp, EachDeviceGetsItsOwnStoreOrNone) {
    const RateMyApp both{.APPLE_HOST = "store.example", .APPLE_APP_ID = "123", .PLAY_APP_ID = "org.example.bee"};
    EXPECT_EQ(both.address("Some Android"), "market://details?id=org.example.bee&reviewId=0");
    EXPECT_THAT(both.address("iOS"),
                testing::AllOf(testing::StartsWith("http://store.example/"), testing::EndsWith("&id=123")));

    const RateMyApp neither{"store.example", "", ""};
    // The joined text is empty only if both addresses are, even though a host is given.
    EXPECT_EQ(neither.address("Android") + neither.address("iOS"), "");
}

using ServicesTest = ModelFixture;

TEST_F(ServicesTest, APurchaseIsLoggedTwiceWithThePlayersProgress) {
    start();
    player().UnlockLevel("island1", 1);
    ZumbaryFlurry::powerupPurchased("Honey Bomb x5", 225);

    // The raw string begins with a space, which parts the event name from its parameters in the
    // log line.
    const std::string parameters = R"( {"cost":225.0,"dlclevel":99,"highestlevel":1,"powerup":"Honey Bomb x5"})";
    EXPECT_THAT(logged("analytics: PowerUp"), ElementsAre("analytics: PowerUp_Purchased" + parameters,
                                                          "analytics: PowerUp_Purchased_Honey Bomb x5" + parameters));
}

TEST_F(ServicesTest, TheGameServiceHearsNothingUntilItIsSetUpAndSignedIn) {
    start();
    const auto play = [this] {
        ScoresAndAwards::signIn();
        ScoresAndAwards::setHighscore(70, "total");
        ScoresAndAwards::awardAchievement({false, "unearned"});
        ScoresAndAwards::awardAchievement({true, "earned"});
        step();
    };
    play();
    EXPECT_THAT(logged("game service"), IsEmpty());

    ScoresAndAwards::initialise();
    play();
    const std::size_t signingIn = logged("game service").size();
    play();
    // The third round adds exactly two lines. The earned award is not among them, since it may
    // occur only once over all rounds.
    EXPECT_EQ(logged("game service").size(), signingIn + 2);
    // "unearned" contains "earned" too, so a count of one also proves that the unearned award was
    // not sent.
    EXPECT_THAT(logged("game service"), testing::Contains(testing::HasSubstr("earned")).Times(1));
}

} // namespace
} // namespace zumbary

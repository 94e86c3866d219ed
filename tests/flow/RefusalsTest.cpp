// The dialogs with a player who cancels, and with a social network that fails.
#include "flow/DialogFixture.h"
#include "model/server/ServerQuery.h"
#include "support/ScriptedPlatform.h"

namespace zumbary {
namespace {

using namespace testing;
using namespace Constants;
using namespace TextLibrary;
using enum SocialReport;

class RefusalsTest : public DialogFixture {
protected:
    // The platform is replaced before the first start of the game, so no test here reaches a real
    // network. The answers come when the test gives them.
    RefusalsTest() {
        useSocial(R"({"id": "100", "name": "Ada"})"); // For the analytics' log.
        options.makePlatform = [](const GameOptions& game) { return std::make_unique<ScriptedPlatform>(game); };
    }

    // The cast holds because makePlatform above builds a ScriptedPlatform for every game of this
    // fixture.
    ScriptedPlatform& platform() { return static_cast<ScriptedPlatform&>(game().platform()); }
    // The wait lets the game act on the report before the test looks at the screen.
    void answer(SocialReport report, const SocialData& data = {}) {
        platform().network.report(report, data);
        game().wait(1);
    }
    void openWonResults() {
        enterGame();
        player().bLevelSuccess = true;
        open(OVERLAY_END_CEREMONY);
    }
};

TEST_F(RefusalsTest, ALoginThatIsGivenUpIsReportedAndMayBeTriedAgainInEveryDialog) {
    enterMap();
    LevelData::RetInstance().setActiveLevel(100);
    const std::pair<FixedText, FixedText> dialogs[] = {{Constants::OVERLAY_LEVEL, FACEBOOK_CONNECT},
                                                       {OVERLAY_OPTIONS, FACEBOOK_CONNECT},
                                                       {OVERLAY_NEEDCOINS, FACEBOOK_ASK},
                                                       {OVERLAY_ISLANDTICKET, FACEBOOK_ASKHONEY}};
    for (const auto& [ref, button] : dialogs) {
        SCOPED_TRACE(ref);
        open(ref);
        for (const SocialReport refusal : {LoginCancelled, LoginFailed}) {
            press(button);
            game().wait(1);
            // Nothing may be reported while the network has yet to answer.
            EXPECT_FALSE(showsText(FACEBOOK_MESSAGE_COULDNOTCONNECT));
            answer(refusal);
            EXPECT_TRUE(showsText(FACEBOOK_MESSAGE_COULDNOTCONNECT));
            // This closes the message; the dialog beneath stays for the second refusal and is
            // closed after the inner loop.
            close();
        }
        close();
        EXPECT_FALSE(isOpen());
    }
    // Four dialogs with two refusals each make eight logins, and nothing else may have been asked
    // of the network.
    EXPECT_THAT(platform().network.asked, AllOf(SizeIs(8), Each("login")));
}

TEST_F(RefusalsTest, APostThatIsGivenUpEarnsAndLinksNothing) {
    openWonResults();
    // The third case has no login report, as the login that succeeded in the second still stands.
    const std::vector<SocialReport> cases[] = {{LoginCancelled}, {LoginSucceeded, DialogCancelled}, {DialogFailed}};
    for (const auto& reports : cases) {
        pressPicture("Facebook_idle");
        for (const SocialReport report : reports)
            answer(report);
    }
    pressPicture("Twitter_idle");
    platform().sheet.report(ShareReport::Cancelled);
    game().wait(1);

    EXPECT_THAT(logged("analytics: Shared_Facebook"), AllOf(SizeIs(3), Each(HasSubstr("false"))));
    // Linking would ask for the profile, so its absence shows that a login for a post links
    // nothing by itself.
    EXPECT_THAT(platform().network.asked, Not(Contains("profile")));
    EXPECT_FALSE(achieved(AchievementRef::Show_Off));
}

TEST_F(RefusalsTest, FriendsAreAskedOnlyByARequestThatIsFinishedWhileItsDialogIsOpen) {
    // With the login already in place, the button leads straight to the request dialog.
    platform().network.authenticated = true;
    enterMap();
    player().setFacebookID("100");
    open(OVERLAY_NEEDCOINS);
    press(FACEBOOK_ASK);
    answer(DialogCancelled);
    press(FACEBOOK_ASK);
    // The dialog closes while the request is still open, so the answer that follows must queue
    // nothing. The same answer counts further down, where the dialog is still there.
    close();
    answer(DialogFinished, {.to = {"11"}});
    EXPECT_FALSE(ServerQuery::isQueued(QUERY_TYPE_GIFTREQUEST));

    open(OVERLAY_NEEDCOINS);
    press(FACEBOOK_ASK);
    answer(DialogFinished, {.to = {"11"}});
    EXPECT_TRUE(ServerQuery::isQueued(QUERY_TYPE_GIFTREQUEST));
}

TEST_F(RefusalsTest, BackWaitsOutALinkAndThenClosesItsMessageButNotTheResultsBeneath) {
    openWonResults();
    press(FACEBOOK_CONNECT);
    answer(LoginSucceeded);
    // Back is ignored while the link is under way, as closing here would leave its outcome without
    // a place to show.
    play("key back");
    EXPECT_TRUE(showsText(FACEBOOK_MESSAGE_RETRIEVING));

    answer(RequestFailed);
    ASSERT_TRUE(showsText(FACEBOOK_MESSAGE_COULDNOTCONNECT));
    play("key back");
    EXPECT_FALSE(showsText(FACEBOOK_MESSAGE_COULDNOTCONNECT));
    EXPECT_THAT(closings, IsEmpty());
    // The press works only if the results are still open and offer the button again.
    press(FACEBOOK_CONNECT);
}

} // namespace
} // namespace zumbary

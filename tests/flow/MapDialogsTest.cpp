/*
 * Plays the options, inbox and achievements dialogs over the map as a player would, and checks
 * them by the texts on screen, the profile and the log. Each test enters the map first and then
 * opens its dialog, by the menu key or directly as an overlay. A restart in the middle of a test
 * separates what the save keeps from what was only in memory. The inbox tests put their gifts into
 * the profile before the overlay opens.
 */
#include "flow/DialogFixture.h"

#include <nlohmann/json.hpp>

namespace zumbary {
namespace {

using namespace testing;
using namespace Constants;
using namespace TextLibrary;

using OptionsTest = DialogFixture;

TEST_F(OptionsTest, TheSwitchesActAtOnceAndAreKept) {
    enterMap();
    play("key menu");
    // Music is pressed twice, off and on again, while the effects are pressed once. That is why
    // the restart finds the first on and the second off.
    pressPicture("Music");
    EXPECT_FALSE(hears("Menu2"));
    pressPicture("Music");
    EXPECT_TRUE(hears("Menu2"));
    pressPicture("SFX");
    EXPECT_TRUE(showsName("cross"));
    pressPicture("Tap_Toggle");

    game().restart();
    enterMap();
    const OptionsSaveData& kept = player().GetOptionsSaveData();
    EXPECT_TRUE(kept.m_bMusicEnabled);
    EXPECT_FALSE(kept.m_bEffectsEnabled);
    EXPECT_EQ(kept.inputMethodType, INPUT_METHOD_SWIPE);
}

TEST_F(OptionsTest, HelpAndCreditsReplaceTheControlsUntilBack) {
    options.game.device = "iphone4";
    enterMap();
    player().setAccountID(77);
    play("key menu");
    press("Credits");
    EXPECT_THAT(dialogTexts(), AllOf(IsSupersetOf({"Credits", "Publisher"}), Not(Contains("Rate"))));
    press("Back");
    EXPECT_THAT(dialogTexts(), ElementsAre("Options", "Rate", "Credits", "Help", "Connect"));
    press("Help");
    // The account ID starts out of view. The drag goes from y 380 up to y 60 and so scrolls the
    // help text by 320 to reach it.
    EXPECT_FALSE(showsText("ID: 77"));
    play(R"(drag 160 380 160 60 0.5
            expect "ID: 77")");
    close();
    EXPECT_FALSE(isOpen());
}

TEST_F(OptionsTest, ConnectingLeadsToTheInvitationAndLoggingOutCanBeUndone) {
    goOnline();
    enterMap();
    play("key menu");
    press("Connect");
    expectText("Log out");
    close();

    // Closing the options has led to the invitation. It stays open after a press, so each of the
    // two presses sends and logs a request of its own.
    press("Invite");
    press("Invite");
    EXPECT_EQ(timesLogged(R"(request "Ada invited you to play Zumbary Kerfle")"), 2);
    EXPECT_EQ(timesLogged("Friend_Invites"), 2);
    close();

    play("key menu");
    press("Log out");
    EXPECT_FALSE(player().isLinked());
    press("Connect");
    press("Yes");
    game().wait(10);
    EXPECT_TRUE(player().isLinked() && showsText("Log out"));
}

TEST_F(OptionsTest, ALinkThatGetsNoAnswerOffersConnectAgainUntilALateOneComes) {
    goOnline();
    // Stopped before Connect is pressed, so the login is under way when the failure message comes.
    gateway->stop();
    enterMap();
    play("key menu");
    press("Connect");
    expectText(FACEBOOK_MESSAGE_COULDNOTCONNECT);
    close();
    game().wait(0.5);
    EXPECT_THAT(dialogTexts(), AllOf(Contains("Connect"), Not(Contains("Log out"))));

    // Nothing is pressed after this: the login begun earlier is what the late answer completes.
    gateway->start();
    expectText("Log out");
    EXPECT_TRUE(player().isLinked());
}

TEST_F(OptionsTest, ClosingBeforeTheLoginIsNoticedLinksNothing) {
    goOnline();
    enterMap();
    play("key menu");
    press("Connect");
    poke(Target::named("CloseButton"));
    // Leaves time for a login that is still running to link the player after all, which the next
    // line rules out.
    game().wait(10);
    EXPECT_FALSE(isOpen() || player().isLinked());
}

class InboxTest : public DialogFixture {
protected:
    // As the server lists them: type 0 is coins and 1 honey, and a request's amount is negative.
    void openInbox(const std::vector<std::tuple<std::string, int, int>>& gifts) {
        Json list = Json::array();
        // The id is made from the name, "idBen" for Ben, so names must differ within one list if
        // the gifts are to have different senders.
        for (const auto& [name, type, amount] : gifts)
            list.push_back({{"fbid", "id" + name}, {"name", name}, {"type", type}, {"amount", amount}});
        player().addGifts(list);
        open(OVERLAY_GIFT);
    }
    // Wins the levels but adds no honey and does not mark the island complete, so the honey gift
    // is what decides.
    void winFirstIsland() {
        for (int level = 0; level < LEVELS_PER_ISLAND; ++level)
            player().GetLevelSaveData(level).bCompleted = true;
    }
    double topOf(std::string text) { return findOnScreen(game().stage(), Target::text(std::move(text))).at(0).area.y; }
};

TEST_F(InboxTest, TheWelcomeNoteStaysUntilItIsDismissed) {
    enterMap();
    openInbox({});
    EXPECT_THAT(dialogTexts(), ElementsAre("Inbox", GIFT_OVERLAY_WELCOME, "OK"));
    press("OK");
    game().restart();
    enterMap();
    openInbox({});
    EXPECT_THAT(dialogTexts(), ElementsAre("Inbox", GIFT_OVERLAY_NOMESSAGES));
}

TEST_F(InboxTest, AnAcceptedLineMakesRoomAndCoinsAloneReloadNothing) {
    enterMap();
    const int coins = player().GetCoins();
    openInbox({{"Ben", 0, 50}, {"Cy", 0, -50}});
    // Taken before the line is accepted: Cy's request must then move up to exactly the height
    // where Ben's gift stood.
    const double secondLine = topOf("Ben gave you 50 free coins!");
    press("Accept Coins");
    EXPECT_EQ(player().GetCoins(), coins + 50);
    EXPECT_EQ(topOf("Cy needs coins!"), secondLine);
    press("Gift Coins");
    EXPECT_THAT(player().getCurrentGifts(), IsEmpty());
    close();
    EXPECT_THAT(closings, SizeIs(1));
    EXPECT_FALSE(bannerUp());
}

TEST_F(InboxTest, OneHoneyGiftUsesUpTheOthersAndMayCompleteTheIsland) {
    enterMap();
    winFirstIsland();
    // Ben's and Di's gifts are both honey. Accepting one brings the honey to 60 and removes the
    // other too, while Cy's request, with its negative amount, stays.
    openInbox({{"Ben", 1, 1}, {"Cy", 1, -3}, {"Di", 1, 1}});
    press("Accept Honey");
    EXPECT_EQ(player().GetGlobalHoney(), 60);
    EXPECT_THAT(player().getCurrentGifts(), ElementsAre(Field(&GiftDetails::friendName, "Cy")));
    EXPECT_THAT(dialogTexts(), AllOf(IsSupersetOf({"OK", "Cy needs Honey!"}), Not(Contains("Free Honey!"))));
    close();
    EXPECT_TRUE(bannerUp() && player().GetIslandCompleteCeremony());
    EXPECT_EQ(player().GetActiveIsland(), "island1");
}

TEST_F(InboxTest, AnIslandThatHoneyCompletesIsCelebratedThoughTheAppIsLeftFromTheInbox) {
    enterMap();
    winFirstIsland();
    openInbox({{"Ben", 1, 1}});
    press("Accept Honey");
    // Leaves by the back key and a restart, so the celebration can only come from what was saved.
    play("key back\n restart");
    enterMap();
    expectText(MAP_ISLAND_COMPLETE_01);
}

TEST_F(InboxTest, AcceptAllTakesEverythingAndCloses) {
    enterMap();
    const int coins = player().GetCoins();
    openInbox({{"Ben", 0, 50}, {"Cy", 0, 50}, {"Di", 1, 1}});
    press("Accept All");
    EXPECT_EQ(player().GetCoins(), coins + 100);
    EXPECT_EQ(player().GetGlobalHoney(), 60);
    // Accept All settles the welcome note as well, though its OK was never pressed.
    EXPECT_TRUE(player().bDisplayedWelcome);
    EXPECT_FALSE(isOpen() || bannerUp());
}

using AchievementsDialogTest = DialogFixture;

TEST_F(AchievementsDialogTest, OnlyCompletedOnesShowTheirPictureAndTheGridScrollsToTheLast) {
    enterMap();
    // 99 leaves Centurian unfinished while 1 is enough for Drop_Out, hence the count of 1. An
    // unfinished achievement still shows its name.
    player().SetAchievementProgress(nullptr, AchievementRef::Centurian, 99);
    player().SetAchievementProgress(nullptr, AchievementRef::Drop_Out, 1);
    open(OVERLAY_ACHIEVEMENTS);
    EXPECT_THAT(dialogTexts(), IsSupersetOf({"Completed:", "1", "Centurian"}));
    EXPECT_FALSE(showsName("Achievements_05") || showsName("Achievements_24"));
    play(R"(drag 380 900 380 100 0.3
            expect @Achievements_24)");
}

} // namespace
} // namespace zumbary

/*
 * Brings the player back after a chosen time away and checks the daily reward: when it is due,
 * what it pays, and what is on disk right after it is collected. A visit is a restart that moves
 * the clock, then a tap on the play button; collect() takes the reward and waits for the map.
 */
#include "flow/ShopFixture.h"

namespace zumbary {
namespace {

using namespace testing;

constexpr double DAY = 24 * 60 * 60;

class DailyRewardTest : public ShopFixture {
protected:
    void comeBackAfter(double seconds) {
        game().restart(seconds);
        play("tap @playbutton");
    }
    void collect() {
        play(R"(tap "Collect"
                expect @mapCoins)");
    }
};

TEST_F(DailyRewardTest, EachNewDayPaysTheSameAndOnlyAMissedDayBreaksTheStreak) {
    struct Visit {
        double away;
        int streak;
        int reportedDay;
    };
    startWithCoins(0);
    int coins = 0;
    // Streaks run 2, 3, then 1 after two days away. The reported day follows the streak as it
    // stood before the visit, so the broken streak still reports 2.
    for (const Visit visit : {Visit{DAY, 2, 0}, {DAY, 3, 1}, {2 * DAY, 1, 2}}) {
        comeBackAfter(visit.away);
        collect();
        EXPECT_EQ(player().GetCoins(), coins += 500);
        EXPECT_EQ(player().getSuccessiveLogins(), visit.streak);
        EXPECT_THAT(logged("analytics: Daily_Reward_From_Purchase"),
                    ElementsAre(HasSubstr("\"day\":" + std::to_string(visit.reportedDay))));
    }

    comeBackAfter(60);
    play("expect @mapCoins");
    EXPECT_FALSE(showsText("Collect"));
    EXPECT_EQ(player().GetCoins(), coins);
}

TEST_F(DailyRewardTest, ItStaysDueUntilCollectedAndPaysOnceForTwoTaps) {
    startWithCoins(7);
    comeBackAfter(DAY);
    expectText("Collect");
    EXPECT_FALSE(showsName("CloseButton"));

    // A restart with no time passed shows the reward again, because it was not collected.
    comeBackAfter(0);
    // The second tap must add nothing: 7 + 500 is 507, not 1007.
    play(R"(expect "7"
            tap "Collect"
            tap "Collect"
            expect "507")");
    EXPECT_FALSE(bannerUp());
    play("wait 0.4");
    EXPECT_TRUE(bannerUp());
    waitForScreen(Constants::MENU_MAP);
    EXPECT_EQ(player().GetCoins(), 507);
    EXPECT_FALSE(controller().overlay());
}

TEST_F(DailyRewardTest, ACrashJustAfterCollectingKeepsTheDayWithItsCoins) {
    startWithCoins(0);
    comeBackAfter(DAY);
    play(R"(expect "Collect"
            wait 5
            tap "Collect"
            wait 0.05)");
    // Copied while the game still runs, so nothing written by a later quit can hide a missing
    // save.
    const TempFolder atTheCrash;
    std::filesystem::copy(dataFolder().path(), atTheCrash.path(), std::filesystem::copy_options::recursive);

    options.game.dataDir = atTheCrash.path();
    // Here prepareSave only serves to load the copied profile and look at it; 0 means no reward is
    // due again.
    prepareSave([](ZumbaryPlayer& saved) {
        EXPECT_EQ(DailyCheck::checkLogin(), 0);
        EXPECT_EQ(saved.GetCoins(), 500);
    });
}

} // namespace
} // namespace zumbary

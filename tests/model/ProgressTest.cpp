/*
 * Tests the rules of play that need no server: achievements, unlocking, honey, prices, the daily
 * streak and gifts. The fixture starts the model without a gateway, so what would be sent stays in
 * the queue, where the tests read it back through a save. Levels are set up by writing flags
 * straight into the save data, which skips the side effects of playing; a test then calls the
 * method that draws conclusions from them. The gift tests add a linked player and a mixed list of
 * gifts on top.
 */
#include "model/ModelFixture.h"

namespace zumbary {
namespace {

using namespace Constants;

class ProgressTest : public ModelFixture {
protected:
    ProgressTest() { start(); }

    static void unlock(int first, int last) {
        for (int id = first; id <= last; ++id)
            player().GetLevelSaveData(id).bUnlocked = true;
    }

    // Completed levels are unlocked as well, as they would be after real play. The honey is left
    // as it was.
    static void win(int first, int last) {
        unlock(first, last);
        for (int id = first; id <= last; ++id)
            player().GetLevelSaveData(id).bCompleted = true;
    }
};

TEST_F(ProgressTest, AnAchievementCompletesOnceWhenItsProgressReachesTheTarget) {
    std::vector<double> percentages;
    stage().addEventListener(EVENT_ACHIEVEMENT_AWARDED, stage(), [&](Event& event) {
        percentages.push_back(event.get<AchievementsSaveData>().nPercentageComplete);
    });

    // The target is 10000, so the steps give 40 and 80 percent, then 120 cut to 100. The fourth
    // changes nothing: the progress stays at 12000, and no second event, query or log line
    // appears.
    for (int step = 0; step < 4; ++step)
        player().SetAchievementProgress(&stage(), AchievementRef::Veteran, 4000);

    EXPECT_THAT(percentages, ElementsAre(40, 80, 100));
    EXPECT_EQ(player().GetAchievementsSaveData("Veteran").iProgress, 12000);
    EXPECT_EQ(player().GetNumAchievementsComplete(), 1);
    EXPECT_THAT(newlyAchieved, ElementsAre("Veteran"));
    EXPECT_EQ(queued("achievementSuccess"), R"([{"achievement": "Veteran"}])"_json);
    EXPECT_THAT(logged("analytics: Achievement"),
                ElementsAre(testing::HasSubstr("0.4"), testing::HasSubstr("0.8"), testing::HasSubstr("_Success")));

    // The stage may be null when no event is wanted. In doubles 0.29 * 100 falls just short of 29,
    // so a percentage worked out that way and cut to an integer would read 28.
    player().SetAchievementProgress(nullptr, AchievementRef::Centurian, 29);
    EXPECT_EQ(player().GetAchievementPercentageComplete(AchievementRef::Centurian), 29);
}

// The normal quest covers levels 0 to 99 and goes on at 130 to 149; the DLC quest has 100 to 129
// in between. A quest with nothing unlocked reports the level before its first, hence 99.
TEST_F(ProgressTest, TheLatestLevelEndsTheUnbrokenRunOfItsQuest) {
    EXPECT_EQ(player().getLatestLevel(LEVEL_TYPE_NORMAL), 0);
    EXPECT_EQ(player().getLatestLevel(LEVEL_TYPE_DLC01), 99);
    unlock(1, 4);
    // Level 5 is left locked, so the 94 unlocked levels beyond it do not count.
    unlock(6, 99);
    EXPECT_EQ(player().getLatestLevel(LEVEL_TYPE_NORMAL), 4);
    // The run stops at 99 although level 100 is open, because the next level of this quest is 130.
    unlock(5, 129);
    EXPECT_EQ(player().getLatestLevel(LEVEL_TYPE_NORMAL), 99);
    unlock(130, 149);
    EXPECT_EQ(player().getLatestLevel(LEVEL_TYPE_NORMAL), 149);
    EXPECT_EQ(player().getLatestLevel(LEVEL_TYPE_DLC01), 129);
}

TEST_F(ProgressTest, AnIslandNeedsAllItsLevelsAndItsHoney) {
    win(0, 9);
    player().UnlockLevel("island1", 10);
    EXPECT_FALSE(player().isIslandUnlocked("island2"));
    // One short of the 60 that island1 asks for, with all its levels won.
    player().AddToGlobalHoney(59);
    EXPECT_FALSE(player().CheckIslandComplete("island1"));
    EXPECT_FALSE(player().GetIslandCompleteCeremony());

    player().AddToGlobalHoney(1);
    EXPECT_TRUE(player().CheckIslandComplete("island1"));
    EXPECT_TRUE(player().GetIslandCompleteCeremony());
    EXPECT_EQ(player().GetActiveProgressionIsland(), "");

    // Now the honey is plentiful and the levels are what is missing. The 500 added to 60 is cut to
    // 300, and the queue holds that one total in place of the earlier ones.
    win(10, 18);
    player().AddToGlobalHoney(500);
    EXPECT_FALSE(player().CheckIslandComplete("island2"));
    EXPECT_EQ(queued("updateHoney"), R"([{"honey": "300"}])"_json);

    // The jar is emptied to show that the DLC islands need their levels only. Each must also pass
    // its own check before the three count as completed.
    player().ResetGlobalHoney();
    win(100, 129);
    EXPECT_EQ(player().GetActiveProgressionIsland(), "island2");
    for (const char* island : {"island11", "island12", "island13"}) {
        EXPECT_FALSE(player().CheckDLCIslandsCompleted());
        EXPECT_TRUE(player().CheckIslandComplete(island));
    }
    EXPECT_TRUE(player().CheckDLCIslandsCompleted());
}

TEST_F(ProgressTest, NoWriteHoldsBothTheHoneyAndTheCoinsPaidForIt) {
    player().AddToGlobalHoney(88);
    // The pause lets the write throttle run out, so the next change is written at once. If honey
    // and coins were saved one after the other, the first write would hold a half-done exchange
    // and the second would still be waiting.
    wait(5);

    player().DoHoneyCoinConversion();

    // Ten coins for each of the 88 honey. No time passes before the file is read.
    EXPECT_EQ(saved()["m_PlayerSaveData"]["iCoins"], 1200 + 880);
    EXPECT_EQ(saved()["m_GlobalSaveData"]["iHoneyCollected"], 0);
}

TEST_F(ProgressTest, RoyalJellyTakesATenthOffEveryPrice) {
    for (const ShopItem& offer : SHOP_POWERUPS)
        EXPECT_EQ(player().convertCost(offer.cost), offer.cost * 9 / 10);
    // The price is rounded down: 7 * 9 / 10 = 6.3 becomes 6.
    EXPECT_EQ(player().convertCost(7), 6);
}

TEST_F(ProgressTest, OnlyALinkedPlayerReportsProgressAndOnlyWhatIsAchieved) {
    player().UnlockLevel("island1", 1);
    EXPECT_THAT(queued("saveOverallProgress"), IsEmpty());

    player().GetLevelSaveData(0) = {.bPlayed = true,
                                    .bCompleted = true,
                                    .bUnlocked = true,
                                    .iHighScore = 70,
                                    .iHoneyCollected = 3,
                                    .iPerformanceRank = 1};
    // A score without completion counts nowhere: the global score stays at 70, and level 57 is
    // missing from the report. Level 1 is reported because it is unlocked.
    player().GetLevelSaveData(57).iHighScore = 5; // never completed
    EXPECT_EQ(player().GetGlobalHighScore(), 70);
    // Progress of 1 completes Waxy but not Veteran, so only Waxy is reported.
    player().SetAchievementProgress(nullptr, AchievementRef::Veteran, 1);
    player().SetAchievementProgress(nullptr, AchievementRef::Waxy, 1);
    player().setPlayerName("Ada");
    player().setFacebookID("11");

    // The report travels as text inside the query and needs a parse of its own.
    Json report = Json::parse(queued("saveOverallProgress")[0]["progress"].get<std::string>());
    EXPECT_EQ(report["tutorial"].size(), 9U);
    report.erase("tutorial");
    EXPECT_EQ(report, R"({
        "player": {"iPlayerID": 0, "iCoins": 1200, "sFacebookID": "11", "sPlayerName": "Ada",
                   "bDLCCustomGearUnlocked": false},
        "honey": 0, "islands": {}, "achievements": {"Waxy": {"bComplete": true}},
        "levels": {
            "0": {"bPlayed": true, "bCompleted": true, "bUnlocked": true, "iHighScore": 70, "iHoneyCollected": 3,
                  "iPerformanceRank": 1},
            "1": {"bPlayed": false, "bCompleted": false, "bUnlocked": true, "iHighScore": 0, "iHoneyCollected": 0,
                  "iPerformanceRank": 0}}})"_json);
}

TEST_F(ProgressTest, TheDailyStreakTurnsAtLocalMidnight) {
    constexpr std::int64_t HOUR = 3'600'000;
    platform().clock().setUtcOffsetMinutes(-300);
    const auto loginAt = [this](int day, double localHour) {
        // Local time is five hours behind UTC, so 23.99 on day 0 is already 04:59 of the next UTC
        // day. Counting UTC days would start a new day there and miss the one at local midnight.
        platform().clock().setEpochMs((20'000 + day) * 24 * HOUR + static_cast<std::int64_t>((localHour + 5) * HOUR));
        // Zero means that no new day has begun. The day is stored only after a positive answer.
        const int streak = DailyCheck::checkLogin();
        if (streak > 0)
            DailyCheck::commitDayValue();
        return streak;
    };

    EXPECT_EQ(loginAt(0, 9), 1);
    EXPECT_EQ(loginAt(0, 23.99), 0);
    EXPECT_EQ(loginAt(1, 0), 2);
    EXPECT_EQ(loginAt(0, 12), 0) << "the clock was set back";
    EXPECT_EQ(player().getSuccessiveLogins(), 2);
    EXPECT_EQ(loginAt(3, 12), 1) << "a day was missed";
}

class GiftTest : public ProgressTest {
protected:
    // Ada works on island 2, whose target is 88, with 30 honey in the jar.
    GiftTest() {
        player().setPlayerName("Ada");
        player().setFacebookID("11");
        unlock(10, 10);
        player().AddToGlobalHoney(30);
        // Added last, because sorting the gifts depends on the island reached. Type 0 is coins and
        // 1 is honey, whose amount names an island; a negative amount is a request. Ids and
        // numbers may come as text or as numbers, so the first two entries are twins. Of nine
        // entries seven are listed: the honey for island 1 and the rubbish are not.
        player().addGifts(R"([
            {"fbid": "22", "name": "Bea", "type": "0", "amount": "50"}, {"fbid": 22, "type": 0, "amount": 50},
            {"fbid": "22", "type": 0, "amount": -50}, {"fbid": "33", "type": 0, "amount": -50},
            {"fbid": "44", "type": 1, "amount": 1}, {"fbid": "33", "type": 1, "amount": 2},
            {"fbid": "55", "type": 1, "amount": 2}, {"fbid": "55", "type": 1, "amount": -7}, "rubbish"])"_json);
    }

    static const std::vector<GiftDetails>& gifts() { return player().getCurrentGifts(); }
};

TEST_F(GiftTest, HoneyForAnIslandLeftBehindIsAcknowledgedAndNotListed) {
    EXPECT_EQ(gifts().size(), 7U);
    EXPECT_EQ(queued("giftAccept"), R"([{"gifts": [{"user": "11", "fbid": "44", "type": 1}]}])"_json);
}

TEST_F(GiftTest, AcceptingOneAppliesItsTwinsButDismissingAppliesNothing) {
    // Both twins pay: 1200 + 2 * 50 = 1300, and two entries leave the list.
    player().acceptGift(gifts()[0]);
    EXPECT_EQ(player().GetCoins(), 1300);
    EXPECT_EQ(gifts().size(), 5U);

    // A copy, because a reference into the list would no longer name this request after the first
    // removal. The second call then finds nothing and queues nothing.
    const GiftDetails request = gifts()[0];
    player().removeGift(request);
    player().removeGift(request);
    EXPECT_EQ(gifts().size(), 4U);
    EXPECT_THAT(queued("giftRequest"), IsEmpty());
    EXPECT_EQ(queued("giftAccept").size(), 3U);
}

TEST_F(GiftTest, AcceptingAllAnswersCoinRequestsTogetherAndFillsTheJarOnce) {
    player().acceptAllGifts();

    EXPECT_THAT(gifts(), IsEmpty());
    EXPECT_EQ(player().GetCoins(), 1300);
    // Two honey gifts arrive, but the first already fills the jar from 30 to 88.
    EXPECT_EQ(player().GetGlobalHoney(), 88);
    EXPECT_EQ(queued("giftRequest"), R"([
        {"fbid": "11", "name": "Ada", "type": 1, "amount": 7, "friends": ["55"]},
        {"fbid": "11", "name": "Ada", "type": 0, "amount": 50, "friends": ["22", "33"]}])"_json);
    // Record 0 is the acknowledgement queued when the gifts were added; all seven others share one
    // record.
    EXPECT_EQ(queued("giftAccept")[1]["gifts"].size(), 7U);
}

TEST_F(GiftTest, HoneyAddsNothingOnceEveryIslandIsComplete) {
    for (const IslandInfo& island : ISLAND_DATA)
        player().GetIslandSaveData(island.name).bComplete = true;
    player().acceptAllGifts();
    EXPECT_EQ(player().GetGlobalHoney(), 30);
}

} // namespace
} // namespace zumbary

/*
 * Tests how the save is written, read back and repaired. Most tests take a good save from aSave,
 * change some fields as JSON, start the model on the result and look at the player, the queue and
 * the file. The coins tell which copy was loaded: 77 is the good save and 1200 a fresh start.
 * Damage is met in three ways: a value of the wrong type rejects the whole copy, a bad queue or
 * friend entry is dropped alone, and a number out of range is brought to the nearest limit.
 */
#include "model/ModelFixture.h"

namespace zumbary {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class SaveTest : public ModelFixture {
protected:
    // Finishes writes already begun but lets no time pass, so a throttled write does not show up
    // here.
    int savedCoins() { return saved()["m_PlayerSaveData"]["iCoins"]; }

    // The save of a player with 77 coins, who has quit.
    Json aSave() {
        // When this returns, the previous copy holds 77 coins as well, which the tests of damaged
        // saves rely on. In a loop it starts from whatever save the last round left.
        start();
        player().GetPlayerSaveData().iCoins = 77;
        player().saveNow();
        quit();
        return saved();
    }
};

TEST_F(SaveTest, AFirstStartWritesTheWholeSaveAtOnce) {
    start();

    const Json save = saved();
    // The count guards against a field that is added or lost unnoticed. It matches the fields of
    // the save in the next test, so a new one belongs in both.
    EXPECT_EQ(save.size(), 18U);
    EXPECT_EQ(save["iVersion"], 27);
    EXPECT_EQ(savedCoins(), 1200);
    EXPECT_EQ(save["firstTimeLogin"], platform().clock().epochMs());
    EXPECT_EQ(save["m_LevelSaveData"].size(), 1U);
    EXPECT_EQ(save["m_LevelSaveData"]["0"]["bUnlocked"], true);
    EXPECT_EQ(save["paServerQueries"],
              R"([{"query": "createAccount"}, {"query": "currencyEarned", "currency": "1200"}])"_json);

    // Loading again must not queue the start-up queries twice.
    player().LoadGameData();
    EXPECT_THAT(queuedKinds(), ElementsAre("createAccount", "currencyEarned"));
}

TEST_F(SaveTest, EveryFieldSurvivesARestart) {
    // No value is a default, and the start-up queries are queued already.
    const Json save = R"({
        "iVersion": 27, "m_sCurrentActiveIsland": "island2", "m_bIslandCompleteCeremony": true,
        "m_PlayerSaveData": {"iPlayerID": 7, "iCurrentSession": 3, "sFacebookID": "11", "iCoins": 55,
            "sPlayerName": "Zoë", "bUsedFacebook": true, "bDLCCustomGearUnlocked": true, "iDLC": 1,
            "sLastPlayedIsland": "island2", "iLastPlayedLevel": 12, "iPowerUps": [1, 2, 3, 4, 5, 6],
            "iPowerUpSlot": [2, 1, 0, 2, 1, 0], "bUpgrades": [true, false, true, false, true],
            "bCustomGear": [true, true, true, true, true, true, false, true],
            "bCustomGearActive": [false, true, false, false, false, true, false, false]},
        "m_GlobalSaveData": {"iHoneyCollected": 42},
        "m_AchievementsSaveData":
            {"Veteran": {"sRef": "Veteran", "bComplete": true, "iProgress": 12000, "nPercentageComplete": 100}},
        "m_FriendSaveData": {},
        "m_LevelSaveData": {"12": {"bPlayed": true, "bCompleted": true, "bUnlocked": true, "iHighScore": 900,
            "iHoneyCollected": 9, "iPerformanceRank": 2, "globalLeaderboard": {"0": {"name": "Bea", "score": 950}},
            "friendLeaderboard": null, "iTimesScoreBeaten": 4, "iTimesFailed": 5}},
        "m_IslandSaveData": {"island1": {"bComplete": true}},
        "m_OptionsSaveData": {"m_bMusicEnabled": false, "m_bEffectsEnabled": false, "inputMethodType": 1},
        "m_TutorialSaveData": {"m_iActiveTutorialStage": 4, "m_bTutorialHoneyDrop": true,
            "m_bTutorialSwipeUnderBar": true, "m_bTutorialNewFeatureWaxCell": true,
            "m_bTutorialNewFeatureHoneyCell": true, "m_bTutorialGildedFlower": true, "m_bTutorialSuperHoneyBomb": true,
            "m_bTutorialIceBomb": true, "m_bTutorialChameleon": true, "m_bTutorialLaserGuide": true},
        "paServerQueries": [{"query": "checkStatus", "uid": "7", "session": "2"}, {"query": "friendProgress"},
            {"query": "retrieveExisting", "newid": "9", "oldid": 7},
            {"query": "giftRequest", "fbid": "11", "name": "Zoë", "type": 1, "amount": -2, "friends": ["22", "33"]},
            {"query": "giftAccept", "gifts": [{"user": "11", "fbid": "22", "type": 1}]}],
        "paFriendProgress": {"22": [14, 101]}, "lastMessageReceived": 34, "bDisplayedWelcome": true,
        "dailyLoginValue": 20000, "piSuccessiveDailyLogins": 3, "firstTimeLogin": 1400000000000
    })"_json;

    startWithSave(save);
    // Quitting writes the file anew from what was loaded.
    quit();

    // The comparison works both ways, so a field that was dropped, changed or added would show. A
    // diff names just the paths that differ, where a plain comparison would print two whole saves.
    EXPECT_EQ(Json::diff(save, saved()), Json::array());
}

// Writes are two seconds apart, measured from the last write and not from the last change. The
// start writes at 0, so the changes at 0 and 0.5 are still missing at 1.9 and both present at 2.1.
TEST_F(SaveTest, WritesAreThrottledButLeavingLosesNothing) {
    start();
    player().UpdateCoins(1);
    wait(0.5);
    player().UpdateCoins(1);
    wait(1.4);
    EXPECT_EQ(savedCoins(), 1200);
    wait(0.2);
    EXPECT_EQ(savedCoins(), 1202);

    // After a quiet spell the first change is written at once. The second falls under the throttle
    // again and reaches the file only because quitting writes what is outstanding.
    wait(5);
    player().UpdateCoins(1);
    player().UpdateCoins(1);
    EXPECT_EQ(savedCoins(), 1203);
    quit();
    EXPECT_EQ(savedCoins(), 1204);
}

TEST_F(SaveTest, APurchaseWhileALevelIsPausedIsWritten) {
    start();
    // The delay before a write must not depend on the tweens that a pause stops, or the 90 coins
    // spent would stay unsaved until play goes on.
    pauseAllTweens();
    player().UpdateCoins(-90);
    wait(2.1);
    EXPECT_EQ(savedCoins(), 1110);
}

TEST_F(SaveTest, LeavingBeforeTheLoadLeavesTheSaveAlone) {
    const Json before = aSave();
    {
        // This model never loads, so it holds only defaults. Neither the explicit save nor the
        // destructor may write them over the player's file. The fixture's own model is already
        // gone at this point.
        const Model model;
        player().SaveGameData();
    }
    EXPECT_EQ(saved(), before);
}

TEST_F(SaveTest, AFailedWriteIsMadeGoodByTheNext) {
    start();
    step();
    // A new save is first written under this name. A directory in its place makes that fail, while
    // the file from the start stays whole with its 1200 coins.
    const auto obstacle = dataFolder().path() / (std::string(SAVE) + ".new");
    std::filesystem::create_directory(obstacle);
    player().UpdateCoins(5);
    wait(5);
    // The failure is logged and play goes on with the right total.
    EXPECT_EQ(player().GetCoins(), 1205);
    EXPECT_EQ(savedCoins(), 1200);
    EXPECT_THAT(logged("Not saved"), testing::Not(IsEmpty()));

    std::filesystem::remove(obstacle);
    // No time passes before the check, so this call writes at once instead of waiting out a
    // throttle for the write that failed.
    player().SaveGameData();
    EXPECT_EQ(savedCoins(), 1205);
}

TEST_F(SaveTest, ASaveOfAnotherVersionIsMovedAsideAndThePlayerStartsAfresh) {
    Json old = aSave();
    old["iVersion"] = 26;
    // The wrong shape shows that the version is judged first: read as a current save, this would
    // count as damage and bring back the previous copy with 77 coins. Instead the player starts at
    // 1200, and the old file is kept under another name.
    old["m_LevelSaveData"] = "of another shape";

    startWithSave(old);

    EXPECT_EQ(player().GetCoins(), 1200);
    EXPECT_THAT(queuedKinds(), ElementsAre("createAccount", "currencyEarned"));
    EXPECT_EQ(Json::parse(dataFolder().read(std::string(SAVE) + ".unreadable-1")), old);
}

TEST_F(SaveTest, AValueOfTheWrongTypeBringsBackThePreviousCopy) {
    const std::pair<const char*, Json> cases[] = {
        {"/iVersion", "27"},
        {"/m_PlayerSaveData", 5},
        {"/m_PlayerSaveData/iPlayerID", "7"},
        {"/m_PlayerSaveData/iPowerUps/2", 1.5},
        {"/m_LevelSaveData/0/bUnlocked", nullptr},
        {"/m_LevelSaveData/first", Json::object()},
        {"/m_AchievementsSaveData/Veteran/iProgress", "5"},
        {"/paServerQueries", Json::object()},
        {"/paFriendProgress", Json::array()},
    };
    for (const auto& [path, value] : cases) {
        SCOPED_TRACE(path);
        Json damaged = aSave();
        // Marks the damaged copy. A result of 5 would mean that parts of it were used, and 1200
        // that both copies were given up.
        damaged["m_PlayerSaveData"]["iCoins"] = 5;
        // The pointer reaches any depth and creates what is missing on the way.
        damaged[Json::json_pointer(path)] = value;
        startWithSave(damaged);
        EXPECT_EQ(player().GetCoins(), 77);
    }
}

TEST_F(SaveTest, ADamagedQueryOrFriendIsDroppedAloneAndTheRestIsKept) {
    const Json queue = R"([{"query": "createAccount"}, {"query": "currencyEarned", "currency": "77"},
        {"query": "updateLevelScore", "level": "3", "score": "900"}])"_json;
    const Json friends = R"({"22": [3, 0], "33": [104, 101]})"_json;
    // Where the damaged entry goes, the entry, and why it is dropped.
    const std::tuple<const char*, Json, const char*> cases[] = {
        {"/paServerQueries/1", R"({"query": "currencyEarned"})"_json, "currency: missing"},
        {"/paServerQueries/2", R"({"query": "updateLevelScore", "level": 3, "score": "900"})"_json,
         "level: not a text"},
        {"/paServerQueries/0", R"({"query": "getLeaderboards"})"_json, "level: missing"},
        {"/paServerQueries/3", R"({"query": "giftAccept", "gifts": [{"user": "11", "fbid": 22}]})"_json,
         "gifts/0/fbid: not a text"},
        {"/paServerQueries/1", R"({"currency": "5"})"_json, "query: missing"},
        {"/paServerQueries/1", R"({"query": "unheardOf"})"_json, "query: no such kind"},
        {"/paServerQueries/1", 5, "not a record"},
        {"/paFriendProgress/44", R"(["3", 0])"_json, "0: not an integer"},
        {"/paFriendProgress/44", 3, "not a list"},
    };
    for (const auto& [path, entry, reason] : cases) {
        SCOPED_TRACE(path);
        Json save = aSave();
        save["paServerQueries"] = queue;
        save["paFriendProgress"] = friends;
        // The last part of the path is a position in the queue or a friend's id, and the rest
        // leads to the list that takes the entry.
        const Json::json_pointer pointer(path);
        Json& list = save[pointer.parent_pointer()];
        // In the queue the entry pushes the others back and replaces none, so dropping it must
        // give the old order again. Position 3 is the end of the list.
        if (list.is_array())
            list.insert(list.begin() + std::stoi(pointer.back()), entry);
        else
            list[pointer.back()] = entry;
        // Both copies, as every save since the entry was queued would have it.
        dataFolder().write("ZumbaryKerfleShared.previous.json", save.dump());

        startWithSave(save);

        EXPECT_EQ(player().GetCoins(), 77);
        // Exactly one entry is dropped, and the log line holds both its text and the place of the
        // fault within it.
        EXPECT_THAT(logged("Dropped"), ElementsAre(AllOf(HasSubstr(jsonText(entry)), HasSubstr(reason))));
        player().saveNow();
        Json kept = saved()["paServerQueries"];
        // The last query was added by the start itself. It is taken off for the comparison and
        // checked by name below.
        kept.erase(kept.size() - 1);
        EXPECT_EQ(kept, queue) << "in order, and the start-up check after them";
        EXPECT_EQ(queuedKinds().back(), "checkStatus");
        EXPECT_EQ(saved()["paFriendProgress"], friends);
    }
}

TEST_F(SaveTest, ValuesOutOfRangeAreBroughtIntoIt) {
    // The path, the value stored and the value expected after loading. Level 150 becomes 149, the
    // last there is, and an unknown island becomes none at all.
    const std::tuple<const char*, Json, Json> cases[] = {
        {"/m_sCurrentActiveIsland", "island99", ""},
        {"/m_PlayerSaveData/iCoins", 1'000'000'000'000, MAX_COUNT},
        {"/m_PlayerSaveData/iLastPlayedLevel", 150, 149},
        {"/m_PlayerSaveData/iPowerUpSlot/0", 3, 2},
        {"/m_PlayerSaveData/iPowerUps/0", -1, 0},
        {"/m_GlobalSaveData/iHoneyCollected", 301, 300},
        {"/m_LevelSaveData/0/iPerformanceRank", 3, 2},
        {"/m_TutorialSaveData/m_iActiveTutorialStage", -1, 0},
        {"/lastMessageReceived", 0, 2},
        {"/firstTimeLogin", 0, 1},
    };
    Json save = aSave();
    // All ten go into one save, so correcting one value must not keep another from being
    // corrected.
    for (const auto& [path, stored, loaded] : cases)
        save[Json::json_pointer(path)] = stored;
    save["m_PlayerSaveData"]["bDLCCustomGearUnlocked"] = true;
    // Replaces the createAccount query. The unknown kind is dropped, and the start adds a status
    // check without queuing the creation again.
    save["paServerQueries"][0]["query"] = "unheardOf";

    startWithSave(save);

    // Read from the file without a save being asked for, so the corrected values are written back
    // by the start.
    for (const auto& [path, stored, loaded] : cases)
        EXPECT_EQ(saved()[Json::json_pointer(path)], loaded) << path;
    EXPECT_TRUE(player().GetPlayerSaveData().bCustomGear[Constants::CUSTOM_GEAR_08]);
    EXPECT_THAT(queuedKinds(), ElementsAre("currencyEarned", "checkStatus"));
}

TEST_F(SaveTest, FieldsThatEarlierBuildsDidNotWriteAreFilledIn) {
    // A missing field need not mean a plain default: the Facebook id implies that Facebook was
    // used. It also makes the start ask for the friends' progress after the status check. Since a
    // save exists, no account is created.
    startWithSave(R"({"iVersion": 27, "m_PlayerSaveData": {"sFacebookID": "11"}, "m_OptionsSaveData": {},
                      "m_TutorialSaveData": {"m_iActiveTutorialStage": 3}})"_json);

    EXPECT_TRUE(player().GetPlayerSaveData().bUsedFacebook);
    EXPECT_EQ(player().GetOptionsSaveData().inputMethodType, Constants::INPUT_METHOD_SWIPE);
    EXPECT_TRUE(player().GetTutorialSaveData().m_bTutorialSwipeUnderBar);
    EXPECT_THAT(queuedKinds(), ElementsAre("checkStatus", "friendProgress"));
}

} // namespace
} // namespace zumbary

/*
 * Feeds server answers as text to readAnswer and checks both the verdict and what it did to the
 * player, the server state and the queued queries. The fixture starts a game for each test, and
 * the helpers wrap a detail in a success answer or take the saved profile for comparison. The
 * later tests cover the merge of a retrieved report, which may raise progress but must never lower
 * it.
 */
#include "model/server/Answers.h"

#include "model/ModelFixture.h"

namespace zumbary {
namespace {

using Answer = QueryKind::Answer;
using enum Verdict;

class AnswersTest : public ModelFixture {
protected:
    AnswersTest() { start(); }

    static Verdict succeed(Answer kind, const Json& detail) {
        // Goes through text, as a real answer does, so the parsing is tested along with the
        // handling.
        return readAnswer(kind, Json{{"state", "success"}, {"detail", detail}}.dump());
    }
    // The report is itself JSON held in a string, so it is parsed a second time after the answer
    // around it.
    static void retrieve(const char* report) { EXPECT_EQ(succeed(Answer::Retrieve, {{"progress", report}}), Done); }

    Json profile() {
        // Saves first, because the comparison is made on the save and not on the live objects.
        player().saveNow();
        return saved();
    }
};

TEST_F(AnswersTest, AnswersThatBringNothingChangeNothing) {
    // Two kinds of excess: 200,000 nested brackets could exhaust the stack of a recursive parser,
    // and three million characters are too many even though they are flat.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    const std::string huge = '"' + std::string(3'000'000, 'x') + '"';
    const std::string success = R"({"state": "success", "detail": )";
    // Unreadable is for answers whose structure fails, Refused for those that can be read but lack
    // or spoil what their kind needs. A duplicate entry error counts as Done in the first row, but
    // the lower-case wording of the second does not. A friend progress answer is Done even when it
    // is a web page.
    const std::tuple<Answer, std::string, Verdict> cases[] = {
        {Answer::Generic, R"({"state": "error", "error": "SQL: Duplicate entry '1'"})", Done},
        {Answer::Generic, R"({"state": "error", "error": "duplicate entry"})", Refused},
        {Answer::Generic, R"({"state": "error"})", Unreadable},
        {Answer::Generic, "", Unreadable},
        {Answer::Generic, R"(["state", "success"])", Unreadable},
        {Answer::Generic, success + deep + "}", Unreadable},
        {Answer::Generic, success + huge + "}", Unreadable},
        {Answer::Create, R"({"state": "success"})", Unreadable},
        {Answer::Create, success + R"({"uid": 5}})", Refused},
        {Answer::Create, success + R"({"uid": "nan", "session": 1}})", Refused},
        {Answer::Create, R"({"state": "error", "detail": {"uid": 5, "session": 1}})", Refused},
        {Answer::Status, success + R"({"coins": 0}})", Refused},
        {Answer::Link, success + R"({"fbid": [], "coins": 150}})", Done},
        {Answer::Link, "<html>", Unreadable},
        {Answer::Retrieve, success + "false}", Done},
        {Answer::Retrieve, success + R"({"progress": ")" + deep + R"("}})", DoneButGarbled},
        {Answer::Retrieve, success + R"({"progress": "{\"player\": 1, \"levels\": \"x\", \"honey\": []}"}})", Done},
        {Answer::Leaderboard, success + R"({"level": 0}})", Refused},
        {Answer::Leaderboard, success + R"({"level": 150, "global": []}})", Refused},
        {Answer::Gifts, R"({"state": "error"})", Refused},
        {Answer::FriendProgress, success + R"([1, {"progress": 4}]})", Done},
        {Answer::FriendProgress, "<html>", Done},
    };

    // Taken once before the loop, so a change that one case slips in is also visible in the cases
    // after it.
    const Json before = profile();
    for (const auto& [kind, text, verdict] : cases) {
        // Cut to 100 characters, since some of the answers run to hundreds of thousands or
        // millions.
        SCOPED_TRACE(text.substr(0, 100));
        EXPECT_EQ(readAnswer(kind, text), verdict);
        // An empty diff means equality, and on failure it names the fields that changed.
        EXPECT_EQ(Json::diff(before, profile()), Json::array());
    }
}

// The player is asked to retrieve an account only when the answer says which one.
TEST_F(AnswersTest, AnAccountThatAlreadyExistsIsOfferedOnlyWithItsOwnersId) {
    const std::pair<std::string, int> cases[] = {
        {R"({"uid": 7})", ServerQuery::STATE_FACEBOOK_LINK_ALREADYEXISTS},
        {R"({"uid": "nan"})", ServerQuery::STATE_FACEBOOK_LINK_FAILURE},
        {R"({})", ServerQuery::STATE_FACEBOOK_LINK_FAILURE},
    };
    for (const auto& [detail, linkState] : cases) {
        SCOPED_TRACE(detail);
        // This state is shared by all the rounds. Without the reset, the 7 from the first case
        // would still be there in the failing ones.
        ServerQuery::state().retrieveAccountID = "";
        readAnswer(Answer::Link, R"({"state": "success", "success": "Already exists", "detail": )" + detail + "}");
        EXPECT_EQ(ServerQuery::state().facebookLinkState, linkState);
        EXPECT_EQ(ServerQuery::state().retrieveAccountID,
                  linkState == ServerQuery::STATE_FACEBOOK_LINK_FAILURE ? "" : "7");
    }
}

TEST_F(AnswersTest, AnOutdatedSessionAsksForTheAccountInsteadOfTakingItsCoins) {
    // Drops the queries that starting the game left behind, so the list below holds just what the
    // answer caused.
    player().setServerQueries({});
    readAnswer(Answer::Status, R"({"state": "success", "success": "Session outdated",
        "detail": {"session": "8", "coins": 5, "version": "109", "message": "Update?"}})");

    // The 5 coins of the outdated session are not taken over. The session and version are,
    // although they arrive as text.
    EXPECT_EQ(player().GetCoins(), 1200);
    EXPECT_EQ(player().GetPlayerSaveData().iCurrentSession, 8);
    EXPECT_EQ(Constants::CURRENT_VERSION_LATEST, 109);
    EXPECT_EQ(Constants::CURRENT_VERSION_MESSAGE, "Update?");
    EXPECT_THAT(queuedKinds(), ElementsAre("retrieveAccount"));
}

TEST_F(AnswersTest, ALeaderboardIsKeptForItsOwnLevelAndCutToSize) {
    // One byte for x and two for each é give an odd length of 1001, so cutting at an even number
    // of bytes would split a character.
    std::string longName = "x";
    while (longName.size() < 1000)
        longName += "é";
    // Asks for level 1, while the answer below is for level 2. The list must be stored under its
    // own level without marking the open request as successful.
    ServerQuery::sendGetLeaderboards(1);

    EXPECT_EQ(
        succeed(Answer::Leaderboard, {{"level", "2"}, {"global", Json(500, {{"name", longName}, {"score", "7"}})}}),
        Done);

    EXPECT_FALSE(ServerQuery::state().leaderboardSuccess);
    const LevelSaveData& level = player().GetLevelSaveData(2);
    EXPECT_EQ(level.globalLeaderboard->size(), 100U);
    // 500 entries are cut to 100, and each name to 95 bytes, which is x and 47 whole é.
    EXPECT_EQ(level.globalLeaderboard->at(99), (LeaderboardEntry{longName.substr(0, 95), 7}));
    EXPECT_FALSE(level.friendLeaderboard);
}

TEST_F(AnswersTest, TheMergeRaisesWhatIsLowerHere) {
    std::vector<std::string> awarded;
    Constants::achievementEventDispatcher = &stage();
    stage().addEventListener(Constants::EVENT_ACHIEVEMENT_AWARDED, stage(),
                             [&](Event& event) { awarded.push_back(event.get<AchievementsSaveData>().sRef); });

    // Mixes higher values with ones out of range and with unknown names. Honey of 9999 is capped
    // at 300 and rank 7 becomes gold, while atlantis and Unheard_Of leave no trace.
    retrieve(R"({
        "player": {"iPlayerID": "9", "iCoins": 5000, "sFacebookID": "11", "sPlayerName": "Ada",
                   "bDLCCustomGearUnlocked": true},
        "honey": 9999,
        "levels": {"9": {"bUnlocked": true, "bCompleted": true, "iHighScore": 800, "iPerformanceRank": 7},
                   "21": {"bUnlocked": true}, "150": {"bUnlocked": true}},
        "islands": {"island1": {"bComplete": true}, "atlantis": {"bComplete": true}},
        "achievements": {"Unheard_Of": {"bComplete": true}, "Veteran": {"bComplete": true}},
        "tutorial": {"m_iActiveTutorialStage": 40, "m_bTutorialHoneyDrop": true}})");

    const PlayerSaveData& me = player().GetPlayerSaveData();
    EXPECT_EQ(std::tuple(me.iPlayerID, me.iCoins, me.sFacebookID, me.sPlayerName), std::tuple(9, 5000, "11", "Ada"));
    EXPECT_TRUE(me.bCustomGear[Constants::CUSTOM_GEAR_08]);
    EXPECT_EQ(player().GetGlobalHoney(), 300);
    EXPECT_EQ(player().GetGlobalHighScore(), 800);
    EXPECT_EQ(player().GetLevelRanking("island1", 9), Constants::PLAYER_PERFORMANCE_GOLD);
    // Follows from unlocking level 21, as the report names no active island.
    EXPECT_EQ(player().GetActiveIsland(), "island3");
    EXPECT_EQ(profile()["m_IslandSaveData"], R"({"island1": {"bComplete": true}})"_json);
    EXPECT_TRUE(player().GetTutorialCompleted());
    // The award event must fire for a merged achievement just as for one earned in play, and once
    // only.
    EXPECT_THAT(awarded, ElementsAre("Veteran"));
    EXPECT_EQ(queued("achievementSuccess").size(), 1U);
    // The query carries the new total of 5000, not the amount by which the coins rose.
    EXPECT_EQ(queued("currencyEarned"), R"([{"currency": "5000"}])"_json);
}

TEST_F(AnswersTest, TheMergeLowersNothing) {
    // Each value is set just above the one reported below, such as a score of 70 against 69 and 20
    // honey against 19, so taking over even one of them would show in the diff.
    player().GetLevelSaveData(0) = {.bPlayed = true,
                                    .bCompleted = true,
                                    .bUnlocked = true,
                                    .iHighScore = 70,
                                    .iHoneyCollected = 3,
                                    .iPerformanceRank = 1};
    player().GetIslandSaveData("island1").bComplete = true;
    player().GetTutorialSaveData() = {.m_iActiveTutorialStage = 3, .m_bTutorialHoneyDrop = true};
    player().setAccountID(4);
    player().SetActiveIsland("island2");
    player().AddToGlobalHoney(20);
    const Json before = profile();

    // Apart from lower numbers, this holds false flags against true ones, an account number of 0
    // against 4 and a text where a number belongs.
    retrieve(R"({
        "player": {"iPlayerID": 0, "iCoins": 10}, "honey": 19, "islands": {"island1": {"bComplete": false}},
        "levels": {"0": {"bPlayed": false, "bCompleted": false, "bUnlocked": true, "iHighScore": 69,
                         "iHoneyCollected": "many", "iPerformanceRank": 0}},
        "tutorial": {"m_iActiveTutorialStage": 2, "m_bTutorialHoneyDrop": false}})");

    EXPECT_EQ(Json::diff(before, profile()), Json::array());
}

} // namespace
} // namespace zumbary

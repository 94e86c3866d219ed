// Damaged packets, answers and saves. Most of what these can find shows only under the sanitizers.
#include "engine/io/Amf.h"
#include "model/ModelFixture.h"
#include "model/Mutator.h"
#include "model/profile/SaveFormat.h"
#include "model/server/Answers.h"

namespace zumbary {
namespace {

using namespace std::string_literals;
using Answer = QueryKind::Answer;

// Passing means that each damaged packet is either read or refused with AmfError. Another
// exception would end the test, and memory errors are left to the sanitizers.
TEST(AmfFuzz, AnyBytesAreReadOrRefused) {
    // The lengths are set to FFFFFFFF, meaning unknown, so the seeds below can append bodies of
    // different sizes without adjusting it.
    const std::string envelope = "\0\3\0\0\0\1\0\x0B/1/onResult\0\4null\xFF\xFF\xFF\xFF"s;
    const std::string seeds[] = {
        writeAmfPacket({"request.updateScores", "/1", AmfValue::ofTexts({"1", "3", "300"})}),
        // AMF0: an object that holds a number, a keyed array, a long string and a reference
        envelope +
            "\3\0\1n\0\x40\x45\0\0\0\0\0\0\0\1a\x08\0\0\0\1\0\1k\1\1\0\0\x09\0\1s\x0C\0\0\0\2hi\0\1r\7\0\1\0\0\x09"s,
        // AMF3: an array of a dynamic object, references to its traits, to a string and to itself, and an integer
        envelope + "\x11\x09\x0B\1\x0A\x0B\1\3k\6\5hi\1\x0A\1\1\6\2\x0A\2\4\xFF\x7F"s,
    };
    // A seed that is refused while whole would have its damaged copies refused at the same spot,
    // and the code behind that would go untested.
    for (const std::string& seed : seeds)
        ASSERT_EQ(readAmfPacket(seed).size(), 1U);

    Mutator mutator;
    for (int round = Mutator::rounds(20'000); round > 0; --round) {
        try {
            // The remainder walks through the seeds in turn, so with three of them each gets about
            // a third of the rounds.
            readAmfPacket(mutator.damageBytes(seeds[round % std::size(seeds)]));
        } catch (const AmfError&) {
        }
    }
}

class FuzzTest : public ModelFixture {
protected:
    // A linked player who has a little of everything.
    FuzzTest() {
        // Starting comes first, since the calls after it work on the player it creates. Saving
        // comes last, so that the save and the queued progress report used as seeds contain what
        // was set up here.
        start();
        player().setFacebookID("11");
        player().SetAchievementProgress(nullptr, AchievementRef::Veteran, 5);
        player().GetLevelSaveData(0).globalLeaderboard = LeaderboardList{{0, {"Bea", 9}}};
        player().GetIslandSaveData("island1");
        player().addFriendProgress("22", 3, 0);
        player().updateDailyCheck(100);
        ServerQuery::sendGetLeaderboards(0);
        ServerQuery::sendFriendCoinRequest("11", "Ada", {"22"});
        ServerQuery::sendFriendGiftAccept({{.friendID = "22"}});
        player().saveNow();
    }

    // Does the sums and look-ups that rest on what was read.
    static void play() {
        // Damaged amounts that were accepted on reading cause harm only once they are added,
        // converted or used as an index, so this runs after each successful read of an answer or
        // save.
        player().acceptAllGifts();
        player().SetAchievementProgress(nullptr, AchievementRef::Veteran, player().GetGlobalHighScore());
        player().GetAchievementPercentageComplete(AchievementRef::Centurian);
        player().CheckIslandComplete(player().GetActiveIsland());
        player().DoHoneyCoinConversion();
        DailyCheck::checkLogin();
        DailyCheck::commitDayValue();
        ServerQuery::sendGetLeaderboards(0);
        // With no message waiting, the id passed on is -1, which showMessage has to bear.
        ZumbaryMessageManager::showMessage(ZumbaryMessageManager::getNextMessage());
    }

    Mutator mutator;
};

TEST_F(FuzzTest, NoAnswerLowersProgressOrSpoilsTheSave) {
    const Json save = saved();
    // The progress is a string that holds JSON. It is parsed here so that the mutator can alter
    // its fields and not just the characters of one long string.
    const Json report = Json::parse(queued("saveOverallProgress")[0]["progress"].get<std::string>());
    // One valid answer for each kind handled here, so that the damage starts from input which
    // reaches the code for that kind.
    const std::pair<Answer, Json> seeds[] = {
        {Answer::Generic, true},
        {Answer::Create, R"({"uid": 1, "session": 1})"_json},
        {Answer::Retrieve, {{"progress", report.dump()}}},
        {Answer::Link, R"({"fbid": "11", "uid": 2, "coins": 150})"_json},
        {Answer::Status, R"({"session": 2, "coins": 9, "version": 109, "message": "New", "messages": [
            {"id": 3, "type": "promo", "message": "&pound;", "link": "dlc-01"}, {"id": 4, "type": "banner"}]})"_json},
        {Answer::Leaderboard, R"({"level": 0, "global": {"0": {"name": "A", "score": 1}}, "friends": [{}]})"_json},
        {Answer::Gifts, R"([{"fbid": "2", "type": 0, "amount": 50}, {"fbid": "2", "type": 1, "amount": -1}])"_json},
        {Answer::FriendProgress, R"([{"fbid": "22", "progress": 4, "dlcprogress": 101}])"_json},
    };
    // The effects of up to this many answers pile up on one player before the save is checked and
    // the game starts afresh from the undamaged save.
    constexpr int ROUNDS_PER_RUN = 40;

    for (int round = Mutator::rounds(2000); round > 0; --round) {
        const auto& [kind, detail] = seeds[round % std::size(seeds)];
        Json answer{{"state", "success"}, {"detail", detail}};
        // Three out of four retrieve rounds damage the report and keep the answer around it valid.
        // Damage to the outer text would often stop at the first parse and never get to the merge.
        const bool damageReport = kind == Answer::Retrieve && mutator.below(4) != 0;
        if (damageReport)
            answer["detail"]["progress"] = mutator.damageJson(report);
        const std::string text = damageReport ? jsonText(answer) : mutator.damageJson(answer);
        SCOPED_TRACE(text);

        const int coins = player().GetCoins();
        const int honey = player().GetGlobalHoney();
        readAnswer(kind, text);
        // Checked before play, because converting honey to coins there changes both sums. A status
        // answer is exempt, as it may set the coins to a lower number.
        ASSERT_TRUE(kind == Answer::Status || player().GetCoins() >= coins);
        ASSERT_GE(player().GetGlobalHoney(), honey);
        ASSERT_TRUE(player().isIslandUnlocked("island1"));
        play();

        if (round % ROUNDS_PER_RUN == 0) {
            // The game has to end before its save is read, and startWithSave then needs no running
            // one.
            quit();
            ASSERT_TRUE(SaveFormat::isIntact(saved()));
            startWithSave(save);
        }
    }
}

TEST_F(FuzzTest, AnySaveStartsAGameThatSavesSoundly) {
    const Json save = saved();
    // Ends the fixture's own game, since each round below creates its own model.
    quit();
    for (int round = Mutator::rounds(400); round > 0; --round) {
        // A previous copy left by the last round could be loaded in place of the damaged save and
        // hide what that save does.
        for (const auto& file : std::filesystem::directory_iterator(dataFolder().path()))
            std::filesystem::remove(file);
        const std::string text = mutator.damageJson(save);
        SCOPED_TRACE(text);
        dataFolder().write(SAVE, text);
        {
            // The inner scope destroys the model before the save is read back, so the check sees
            // the final state on disk.
            const Model model;
            player().LoadGameData();
            play();
        }
        // Whatever the damaged save claimed, the one written after it must have the current
        // version and be intact.
        ASSERT_TRUE(SaveFormat::isCurrentVersion(saved()) && SaveFormat::isIntact(saved()));
    }
}

} // namespace
} // namespace zumbary

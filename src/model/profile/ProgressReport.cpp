/*
 * Turns a save into JSON text for the account's server copy, and folds such a copy back into a
 * live profile. Writing builds one object with six parts from the SaveData records. Merging looks
 * up the same six keys, first raises fields directly through the references that ZumbaryPlayer
 * hands out, and then calls the player's own methods for account, island, achievements and coins.
 * A key renamed on the writing side must be renamed on the merging side too, and copies stored
 * under the old key would then no longer be found.
 */
#include "model/profile/ProgressReport.h"

#include "catalogue/Constants.h"
#include "model/profile/ZumbaryPlayer.h"

#include <nlohmann/json.hpp>

namespace zumbary {
namespace {

using namespace Constants;

Json writeLevels(const SaveData& data) {
    // Starts as an object because a default Json is null; a profile with nothing unlocked then
    // still gives {}.
    Json levels = Json::object();
    for (const auto& [id, level] : data.m_LevelSaveData)
        if (level.bUnlocked)
            levels[std::to_string(id)] = {{"bPlayed", level.bPlayed},
                                          {"bCompleted", level.bCompleted},
                                          {"bUnlocked", true},
                                          {"iHighScore", level.iHighScore},
                                          {"iHoneyCollected", level.iHoneyCollected},
                                          {"iPerformanceRank", level.iPerformanceRank}};
    return levels;
}

// Serves islands and achievements alike: `records` may be any map from a name to a record with
// `bComplete`. An absent name therefore means "not complete", which is how `isComplete` reads it.
Json writeCompleted(const auto& records) {
    Json completed = Json::object();
    for (const auto& [name, record] : records)
        if (record.bComplete)
            completed[name]["bComplete"] = true;
    return completed;
}

// The keys come from the table that `mergeTutorial` walks as well, so a new row there travels both
// ways.
Json writeTutorial(const TutorialSaveData& tutorial) {
    Json written{{"m_iActiveTutorialStage", tutorial.m_iActiveTutorialStage}};
    for (const TutorialFlag& flag : ACCOUNT_TUTORIAL_FLAGS)
        written[flag.key] = tutorial.*flag.shown;
    return written;
}

void raise(bool& local, const Json& copy) {
    local = local || isTrue(copy);
}

// The cap binds the copy, not the local value. With local 2 and highest 3, a copy of 9 counts as 3
// and the result is 3; with local 5 the result stays 5. A copy without a usable integer is
// replaced by the local value, which changes nothing.
void raise(int& local, const Json& copy, int highest = MAX_COUNT) {
    local = std::max(local, std::min(asInt(copy).value_or(local), highest));
}

bool isComplete(const Json& records, std::string_view name) {
    return isTrue(member(member(records, name), "bComplete"));
}

void mergePlayer(const Json& copy, PlayerSaveData& player) {
    // The two texts have no larger value, so here the copy wins whenever it holds a text. The
    // account id is left to `mergeProgressReport`, which hands it to `setAccountID` later.
    player.sFacebookID = asText(member(copy, "sFacebookID")).value_or(player.sFacebookID);
    player.sPlayerName = asText(member(copy, "sPlayerName")).value_or(player.sPlayerName);
    raise(player.iCoins, member(copy, "iCoins"));
    if (isTrue(member(copy, "bDLCCustomGearUnlocked")))
        player.unlockRoyalty();
}

// Returns the highest level that this unlocked.
std::optional<int> mergeLevels(const Json& levels, ZumbaryPlayer& player) {
    // Optional, because 0 is a valid level id and could not stand for "nothing was unlocked".
    std::optional<int> highestUnlocked;
    // Walks the game's own ids and not the entries of the copy, so an id outside the range is
    // never looked at.
    for (int id = 0; id < NUM_LEVELS; ++id) {
        // A server that decodes and encodes the report turns the keys 0, 1, 2 … into a list.
        const bool listed = levels.is_array() && id < std::ssize(levels);
        const Json& copy = listed ? levels[id] : member(levels, std::to_string(id));
        if (!copy.is_object())
            continue;
        LevelSaveData& level = player.GetLevelSaveData(id);
        // Counts only levels that were still locked here. Ids rise, so the last one stored is the
        // highest: with 0 to 4 open locally and 0 to 7 in the copy, the result is 7.
        if (!level.bUnlocked && isTrue(member(copy, "bUnlocked"))) {
            level.bUnlocked = true;
            highestUnlocked = id;
        }
        raise(level.bPlayed, member(copy, "bPlayed"));
        raise(level.bCompleted, member(copy, "bCompleted"));
        raise(level.iHighScore, member(copy, "iHighScore"));
        raise(level.iHoneyCollected, member(copy, "iHoneyCollected"));
        raise(level.iPerformanceRank, member(copy, "iPerformanceRank"), PLAYER_PERFORMANCE_GOLD);
    }
    return highestUnlocked;
}

void mergeTutorial(const Json& copy, TutorialSaveData& tutorial) {
    raise(tutorial.m_iActiveTutorialStage, member(copy, "m_iActiveTutorialStage"), TUTORIAL_COMPLETED);
    for (const TutorialFlag& flag : ACCOUNT_TUTORIAL_FLAGS)
        raise(tutorial.*flag.shown, member(copy, flag.key));
}

} // namespace

// nlohmann::json makes an object of a braced list whose elements are all pairs that begin with a
// text, so each {"key", value} below becomes a member.
std::string writeProgressReport(const SaveData& data) {
    const PlayerSaveData& player = data.m_PlayerSaveData;
    return jsonText({{"player",
                      {{"iPlayerID", player.iPlayerID},
                       {"iCoins", player.iCoins},
                       {"sFacebookID", player.sFacebookID},
                       {"sPlayerName", player.sPlayerName},
                       {"bDLCCustomGearUnlocked", player.bDLCCustomGearUnlocked}}},
                     {"honey", data.m_GlobalSaveData.iHoneyCollected},
                     {"levels", writeLevels(data)},
                     {"islands", writeCompleted(data.m_IslandSaveData)},
                     {"achievements", writeCompleted(data.m_AchievementsSaveData)},
                     {"tutorial", writeTutorial(data.m_TutorialSaveData)}});
}

void mergeProgressReport(const Json& report, ZumbaryPlayer& player) {
    // The steps that save come last, so that no write holds half a merge.
    const Json& playerCopy = member(report, "player");
    mergePlayer(playerCopy, player.GetPlayerSaveData());
    raise(player.GetGlobalSaveData().iHoneyCollected, member(report, "honey"), GLOBAL_HONEY_CAPACITY);
    const std::optional<int> highestUnlocked = mergeLevels(member(report, "levels"), player);
    // Asks for each island that the game knows, so an unknown name in the report creates no
    // record.
    for (const IslandInfo& island : ISLAND_DATA)
        if (isComplete(member(report, "islands"), island.name))
            player.GetIslandSaveData(island.name).bComplete = true;
    mergeTutorial(member(report, "tutorial"), player.GetTutorialSaveData());

    // A missing or unusable id becomes 0, the mark of an account not yet created, and leaves the
    // present account alone, as does an id equal to it.
    const int account = asInt(member(playerCopy, "iPlayerID")).value_or(0);
    if (account > 0 && account != player.GetPlayerSaveData().iPlayerID)
        player.setAccountID(account);
    if (highestUnlocked)
        player.SetIslandByLevel(*highestUnlocked);
    // The report tells only that an achievement is complete, not how far it got, so the full
    // target is passed: with a target of 50, the progress is set to 50.
    for (const AchievementInfo& achievement : ACHIEVEMENTS)
        if (isComplete(member(report, "achievements"), achievement.ref))
            player.SetAchievementProgress(achievementEventDispatcher, achievement.ref, achievement.target);

    // The server must learn the merged total and progress. Otherwise its next status answer would take
    // the coins back, and a report queued before the merge would overwrite its fuller copy.
    if (playerCopy.is_object())
        player.UpdateCoins(0);
}

} // namespace zumbary

// The profile's rules of progress: achievements, levels, islands, honey, coins and the tutorial.
#include "model/profile/ZumbaryPlayer.h"

#include "catalogue/Constants.h"
#include "engine/display/DisplayObject.h"
#include "model/server/ServerQuery.h"
#include "model/services/ZumbaryFlurry.h"

#include <cmath>

namespace zumbary {

using namespace Constants;

// The operator creates a missing record without a name, so sRef is filled in on every call.
AchievementsSaveData& ZumbaryPlayer::GetAchievementsSaveData(std::string_view ref) {
    AchievementsSaveData& record = m_AchievementsSaveData[std::string(ref)];
    record.sRef = ref;
    return record;
}

void ZumbaryPlayer::SetAchievementProgress(DisplayObject* target, std::string_view ref, int increment) {
    const AchievementInfo* achievement = findAchievement(ref);
    if (!achievement)
        throw std::invalid_argument("There is no achievement " + std::string(ref));
    AchievementsSaveData& record = GetAchievementsSaveData(ref);
    if (record.bComplete)
        return;

    // The sum is made in 64 bits, so that a large increment cannot overflow an int before
    // boundedCount sees it.
    record.iProgress = boundedCount(std::int64_t{record.iProgress} + increment);
    // Progress may overshoot: with a target of 50, a step of 3 from 49 gives 52, which completes
    // the achievement, and the percentage below stops at 100 instead of showing 104.
    record.bComplete = record.iProgress >= achievement->target;
    // Multiplying first keeps a whole percentage whole: 29 of 100 must not show as 28.
    record.nPercentageComplete = std::min(100.0, 100.0 * record.iProgress / achievement->target);
    if (record.bComplete) {
        addNewAchievement(ref);
        ServerQuery::sendAchievementSuccess(record.sRef);
        ZumbaryFlurry::achievementSuccess(record.sRef);
    } else {
        ZumbaryFlurry::achievementProgress(record.sRef, static_cast<double>(record.iProgress) / achievement->target);
    }
    if (target)
        target->bubbleEvent(EVENT_ACHIEVEMENT_AWARDED, record);
    SaveGameData();
}

int ZumbaryPlayer::GetNumAchievementsComplete() {
    // Asking for a record creates it, so an achievement that was never touched is counted as
    // incomplete, and the method cannot be const.
    return static_cast<int>(std::ranges::count_if(ACHIEVEMENTS, [this](const AchievementInfo& achievement) {
        return GetAchievementsSaveData(achievement.ref).bComplete;
    }));
}

int ZumbaryPlayer::GetAchievementPercentageComplete(std::string_view ref) {
    // The cast drops the fraction: 2 of 3 shows as 66, and 100 cannot appear before the target is
    // reached.
    return static_cast<int>(GetAchievementsSaveData(ref).nPercentageComplete);
}

// Null for an unknown island or an index off its end. The range is checked before GetLevelSaveData
// is called, since that would create a record for a level that does not exist.
LevelSaveData* ZumbaryPlayer::findLevel(std::string_view island, int index) {
    const IslandInfo* info = findIsland(island);
    return info && index >= 0 && index < LEVELS_PER_ISLAND ? &GetLevelSaveData(info->levelId(index)) : nullptr;
}

bool ZumbaryPlayer::isLevelUnlocked(std::string_view island, int index) {
    const LevelSaveData* level = findLevel(island, index);
    return level && level->bUnlocked;
}

int ZumbaryPlayer::GetLevelRanking(std::string_view island, int index) {
    const LevelSaveData* level = findLevel(island, index);
    return level ? level->iPerformanceRank : PLAYER_PERFORMANCE_BRONZE;
}

// With an index one past the last, nothing is unlocked, but the save and the forced progress
// report are still requested.
void ZumbaryPlayer::UnlockLevel(std::string_view island, int index) {
    if (LevelSaveData* level = findLevel(island, index))
        level->bUnlocked = true;
    SaveGameData();
    sendOverallProgress(true);
}

int ZumbaryPlayer::getLatestLevel(int levelType) {
    // Stops at the first locked level: with 1 to 4 and 6 open, a run from 1 ends at 4. If even the
    // first is locked, the result is one less than where the run began, which is 0 for a run from
    // 1.
    const auto endOfRun = [this](int level, int limit) {
        while (level < limit && GetLevelSaveData(level).bUnlocked)
            ++level;
        return level - 1;
    };
    if (levelType == LEVEL_TYPE_DLC01)
        return endOfRun(DLC_LEVEL_OFFSET, ROYALGARDEN_LEVEL_OFFSET);
    if (levelType != LEVEL_TYPE_NORMAL)
        return 0;
    // Main-road levels lie on both sides of the DLC ids. Once the first level of the later stretch
    // is open, the run is counted there; until then it ends before the DLC levels.
    if (GetLevelSaveData(ROYALGARDEN_LEVEL_OFFSET).bUnlocked)
        return endOfRun(ROYALGARDEN_LEVEL_OFFSET, NUM_LEVELS);
    return endOfRun(1, DLC_LEVEL_OFFSET);
}

int ZumbaryPlayer::GetGlobalHighScore() {
    // Summed in 64 bits, because the best scores of many levels together may exceed an int.
    std::int64_t total = 0;
    for (int id = 0; id < NUM_LEVELS; ++id)
        if (const LevelSaveData& level = GetLevelSaveData(id); level.bCompleted)
            total += level.iHighScore;
    return boundedCount(total);
}

// The id must belong to an island. The level's bCompleted is not set here, so it has to be set
// before the call if this win is to count towards completing the island.
ZumbaryPlayer::Winnings ZumbaryPlayer::storeWinnings(int levelId) {
    if (m_winnings)
        return *m_winnings;
    const IslandInfo& island = *islandOfLevel(levelId);
    LevelSaveData& level = GetLevelSaveData(levelId);
    // Taken before anything below changes: with a best of 5000 and a score of 6200, newBest is
    // true here but would be false once the score is stored. InitLevelData clears the answer for
    // the next level.
    m_winnings = Winnings{.takesHoney = !island.dlc && !GetIslandSaveData(island.name).bComplete,
                          .honeyBefore = GetGlobalHoney(),
                          .newBest = iTotalLevelScore > level.iHighScore};

    AddToGlobalHoney(iTotalLevelHoney);
    if (m_winnings->newBest) {
        ServerQuery::sendUpdateLevelScore(levelId, iTotalLevelScore);
        level.iHighScore = iTotalLevelScore;
    }
    // The honey must be in the jar by now, because the check compares the jar with the island's
    // target.
    CheckIslandComplete(island.name);
    SaveGameData();
    return *m_winnings;
}

bool ZumbaryPlayer::CheckIslandComplete(std::string_view island) {
    const IslandInfo* info = findIsland(island);
    if (!info)
        return false;
    IslandSaveData& record = GetIslandSaveData(island);
    // An island completed earlier gives true without raising its ceremony a second time.
    if (record.bComplete)
        return true;

    for (int index = 0; index < LEVELS_PER_ISLAND; ++index)
        if (!GetLevelSaveData(info->levelId(index)).bCompleted)
            return false;
    // The honey is only compared with the target, not taken out of the jar.
    if (GetGlobalHoney() < info->honeyTarget)
        return false;
    record.bComplete = true;
    // The map celebrates its active island, and the player may have played on from another one.
    m_sCurrentActiveIsland = island;
    // This also requests the save that covers the completed record and the active island set
    // above.
    SetIslandCompleteCeremony(true);
    return true;
}

// The loop does not stop at the first match, so the last island of the table that is open and
// incomplete wins: with 1 and 2 both open and incomplete, the answer is 2.
int ZumbaryPlayer::progressionIslandNumber() {
    int number = 0;
    for (const IslandInfo& island : ISLAND_DATA)
        if (!island.dlc && !GetIslandSaveData(island.name).bComplete && isIslandUnlocked(island.name))
            number = island.number;
    return number;
}

std::string ZumbaryPlayer::GetActiveProgressionIsland() {
    const int number = progressionIslandNumber();
    // Island numbers start at 1, so the island numbered n has to stand at index n - 1 of the
    // table.
    return number == 0 ? "" : ISLAND_DATA[number - 1].name.str();
}

int ZumbaryPlayer::progressionHoneyTarget() {
    const IslandInfo* island = findIsland(GetActiveProgressionIsland());
    return island ? island->honeyTarget : 0;
}

void ZumbaryPlayer::SetActiveIsland(std::string_view island) {
    if (m_sCurrentActiveIsland == island)
        return;
    m_sCurrentActiveIsland = island;
    SaveGameData();
}

void ZumbaryPlayer::SetIslandByLevel(int level) {
    if (const IslandInfo* island = islandOfLevel(level)) {
        m_sCurrentActiveIsland = island->name;
        SaveGameData();
    }
}

void ZumbaryPlayer::SetIslandCompleteCeremony(bool pending) {
    m_bIslandCompleteCeremony = pending;
    SaveGameData();
}

std::string ZumbaryPlayer::GetFirstDLCIsland() const {
    return islandOfLevel(DLC_LEVEL_OFFSET)->name;
}

bool ZumbaryPlayer::CheckDLCIslandsCompleted() {
    return std::ranges::all_of(ISLAND_DATA, [this](const IslandInfo& island) {
        return !island.dlc || GetIslandSaveData(island.name).bComplete;
    });
}

void ZumbaryPlayer::AddToGlobalHoney(int honey) {
    // Only what still fits is added: with room for 30, a gain of 50 adds 30. The server is then
    // sent the new total, not the gain.
    m_GlobalSaveData.iHoneyCollected += std::min(honey, GLOBAL_HONEY_CAPACITY - GetGlobalHoney());
    ServerQuery::sendUpdateHoney(GetGlobalHoney());
}

void ZumbaryPlayer::ResetGlobalHoney() {
    m_GlobalSaveData.iHoneyCollected = 0;
    SaveGameData();
}

void ZumbaryPlayer::DoHoneyCoinConversion() {
    // The jar is emptied first, so that neither the save nor the server's copy ever holds both the
    // honey and the coins paid for it.
    UpdateCoins(std::exchange(m_GlobalSaveData.iHoneyCollected, 0) * HONEY_CONVERSION_RATES);
    SaveGameData();
}

// The server gets the new balance, not the change, so a later message replaces an earlier one
// instead of adding to it. The result can differ from the old balance plus the change where
// boundedCount steps in.
int ZumbaryPlayer::UpdateCoins(int change) {
    m_PlayerSaveData.iCoins = boundedCount(std::int64_t{GetCoins()} + change);
    ServerQuery::sendCurrencyEarned(GetCoins());
    sendOverallProgress();
    return GetCoins();
}

int ZumbaryPlayer::convertCost(int cost) const {
    if (!m_PlayerSaveData.bUpgrades[UPGRADE_ROYALJELLY])
        return cost;
    // Rounds down, in the player's favour: were the rate 0.75, a list price of 50 would come to
    // 37.5 and cost 37. canAfford goes through here too, so the check and the price agree.
    return static_cast<int>(std::floor(cost * PRICE_ADJUSTMENT_ROYALJELLY));
}

bool ZumbaryPlayer::GetTutorialCompleted() const {
    // Reaching the last stage is not enough; the honey drop is tracked by a flag of its own and
    // must have happened as well.
    return m_TutorialSaveData.m_iActiveTutorialStage == TUTORIAL_COMPLETED && m_TutorialSaveData.m_bTutorialHoneyDrop;
}

void ZumbaryPlayer::NextTutorialStage() {
    // A retrieved account may have completed the tutorial while one of its steps was on screen.
    int& stage = m_TutorialSaveData.m_iActiveTutorialStage;
    stage = std::min(stage + 1, TUTORIAL_COMPLETED);
    SaveGameData();
}

} // namespace zumbary

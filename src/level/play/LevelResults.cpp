/*
 * Folds the totals of the level just played into its saved record and hands out the achievements
 * that depend on it. The achievements are tested against the record as earlier attempts left it,
 * so each test has to come before the write that changes what it reads. Saving comes last, so that
 * it takes in every change.
 */
#include "level/play/LevelResults.h"

#include "level/Profile.h"
#include "model/levels/LevelData.h"

namespace zumbary {

namespace {
// The last level of the extra quest.
constexpr int PALACE_LEVEL = Constants::ROYALGARDEN_LEVEL_OFFSET - 1;
} // namespace

void SetLevelResults(DisplayObject& awardSource) {
    ZumbaryPlayer& player = profile();
    const LevelData& cursor = LevelData::RetInstance();
    LevelSaveData& record = player.GetLevelSaveData(cursor.iActiveLevel);

    record.bPlayed = true;
    record.iHoneyCollected = std::max(record.iHoneyCollected, player.iTotalLevelHoney);
    record.iPerformanceRank = std::max(record.iPerformanceRank, player.iLevelPerformanceRank);
    // The count sits behind the &&, so it goes up only when an already completed level beats its
    // high score; a first completion does not count.
    if (record.bCompleted && player.iTotalLevelScore > record.iHighScore &&
        ++record.iTimesScoreBeaten >= Constants::ACHIEVEMENT_DOBETTER_COUNT)
        award(awardSource, AchievementRef::Do_Better);

    if (player.bLevelSuccess) {
        if (!record.bCompleted)
            award(awardSource, AchievementRef::Centurian);
        if (cursor.iActiveLevel == PALACE_LEVEL)
            award(awardSource, AchievementRef::Palatial);
        if (record.iTimesFailed >= Constants::ACHIEVEMENT_UNDETERRED_FAILS)
            award(awardSource, AchievementRef::Undeterred);
        record.bCompleted = true;
        player.UnlockLevel(cursor.sActiveIsland, cursor.iActiveIslandLevel + 1);
    } else if (!record.bCompleted) {
        // Failures are counted only until the first success, so losing a replay of a completed
        // level adds nothing to the tally that Undeterred reads.
        ++record.iTimesFailed;
    }
    player.SaveGameData();
}

} // namespace zumbary

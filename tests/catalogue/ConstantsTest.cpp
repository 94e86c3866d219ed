/*
 * Checks the numbering of levels, the order of islands and the reset of state shared during a run.
 */
#include "catalogue/Constants.h"

#include <gtest/gtest.h>

namespace zumbary {
namespace {

using namespace Constants;

TEST(Levels, TheExtraQuestIsNumberedApartFromTheMainRoad) {
    // Ids 100 to 129 form the extra quest and are shown from 1, so 129 appears as 30. The main
    // road skips them: 130 is shown as 101, right after 99 as 100.
    const struct {
        int id, type, shown;
        FixedText island;
    } cases[] = {
        {0, LEVEL_TYPE_NORMAL, 1, "island1"},      {99, LEVEL_TYPE_NORMAL, 100, "island10"},
        {100, LEVEL_TYPE_DLC01, 1, "island11"},    {129, LEVEL_TYPE_DLC01, 30, "island13"},
        {130, LEVEL_TYPE_NORMAL, 101, "island14"}, {149, LEVEL_TYPE_NORMAL, 120, "island15"},
    };
    for (const auto& level : cases) {
        SCOPED_TRACE(level.id);
        EXPECT_EQ(levelType(level.id), level.type);
        EXPECT_EQ(shownLevelNumber(level.id), level.shown);
        EXPECT_EQ(islandOfLevel(level.id)->name, level.island);
        EXPECT_EQ(findIsland(level.island)->levelId(level.id % 10), level.id);
    }
    EXPECT_EQ(islandOfLevel(-1), nullptr);
    EXPECT_EQ(islandOfLevel(150), nullptr);
}

TEST(Islands, EachChainKeepsToItself) {
    // The main road jumps over islands 11 to 13, and the extra quest ends at island13 instead of
    // joining it.
    EXPECT_EQ(islandAfter(*findIsland("island10"))->name, "island14");
    EXPECT_EQ(islandAfter(*findIsland("island11"))->name, "island12");
    EXPECT_EQ(islandAfter(*findIsland("island13")), nullptr);
    EXPECT_EQ(islandAfter(*findIsland("island15")), nullptr);
}

TEST(RunScope, LeavesNothingForTheNextRun) {
    {
        // The inner braces end the scope before the checks, since the shared values are reset by
        // then.
        const RunScope run;
        fImageScale = 0.5;
        bannerReady = true;
        addNewAchievement(AchievementRef::Waxy);
    }
    EXPECT_EQ(fImageScale, 1);
    EXPECT_FALSE(bannerReady);
    EXPECT_TRUE(newlyAchieved.empty());
}

} // namespace
} // namespace zumbary

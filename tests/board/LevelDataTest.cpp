/*
 * Loads the packaged levels through the LevelData singleton, then moves its cursor from level to
 * level. Loading finishes some time after LoadData() returns, so the first test waits for it. The
 * second reads the cursor's report from the player's queue of server queries.
 */
#include "model/Model.h"
#include "support/EngineFixture.h"

namespace zumbary {
namespace {

class LevelDataTest : public EngineFixture {
protected:
    Model model;
    LevelData& levels = LevelData::RetInstance();
};

TEST_F(LevelDataTest, LoadsThePackagedFileOnce) {
    levels.LoadData();
    levels.LoadData();
    EXPECT_FALSE(levels.IsLoadingComplete());
    ASSERT_TRUE(waitUntil([this] { return levels.IsLoadingComplete(); }));
    EXPECT_EQ(levels.iNumLevels(), 150);
    EXPECT_FALSE(levels.GetLevelData(149)->StartingGrid.empty());
    EXPECT_EQ(levels.GetLevelData(150), nullptr);
    EXPECT_EQ(levels.GetLevelData(-1), nullptr);

    levels.setActiveLevel(42);
    // Once the levels are there, a further call neither starts loading again nor resets the active
    // level.
    levels.LoadData();
    EXPECT_TRUE(levels.IsLoadingComplete());
    EXPECT_EQ(levels.iActiveLevel, 42);
}

TEST_F(LevelDataTest, TheCursorMovesOnAndReportsEachNewIsland) {
    struct Case {
        int from, to;
        const char* island;
        int place;
        std::string report;
    };
    // Ids count from 0, ten to an island, so going from 9 to 10 lands on place 0 of island2. Level
    // 149 is the last: the cursor stays and nothing is reported.
    const Case cases[] = {
        {5, 6, "island1", 6, ""},
        {9, 10, "island2", 0, "updateProgress"},
        {99, 100, "island11", 0, "updateDLCProgress"},
        {129, 130, "island14", 0, "updateProgress"},
        {149, 149, "island15", 9, ""},
    };
    ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        player.setServerQueries({});
        levels.setActiveLevel(c.from);
        EXPECT_EQ(levels.NextIslandLevel(), c.to != c.from);
        EXPECT_EQ(levels.iActiveLevel, c.to);
        EXPECT_EQ(levels.sActiveIsland, c.island);
        EXPECT_EQ(levels.iActiveIslandLevel, c.place);
        EXPECT_EQ(player.getServerQueries().empty() ? "" : player.getServerQueries().back().query, c.report);
    }
}

} // namespace
} // namespace zumbary

// The ground for flow tests of the map: saves with islands won, and ways to tell where the map looks.
#pragma once

#include "engine/display/TextField.h"
#include "flow/LevelFixture.h"
#include "map/Island.h"
#include "map/MapWorld.h"

namespace zumbary {

class MapFixture : public LevelFixture {
protected:
    static const IslandInfo& info(int island) { return Constants::ISLAND_DATA.at(island - 1); }

    static void winLevels(int island, int medal = Constants::PLAYER_PERFORMANCE_BRONZE) {
        for (int index = 0; index < Constants::LEVELS_PER_ISLAND; ++index)
            player().GetLevelSaveData(info(island).levelId(index)) = {
                .bPlayed = true, .bCompleted = true, .bUnlocked = true, .iPerformanceRank = medal};
    }
    static void completeIsland(int island, int medal = Constants::PLAYER_PERFORMANCE_BRONZE) {
        winLevels(island, medal);
        player().GetIslandSaveData(info(island).name).bComplete = true;
    }
    // Completes the islands before this one on its road, and makes it the active one.
    static void reachIsland(int island) {
        for (int earlier = 1; earlier < island; ++earlier)
            if (info(earlier).dlc == info(island).dlc)
                completeIsland(earlier);
        player().UnlockLevel(info(island).name, 0);
        player().SetActiveIsland(info(island).name);
    }

    MapWorld& world() { return *game().find<MapWorld>(); }
    bool zoomedIn() { return world().scaleX() == Constants::MAP_ZOOMED_IN; }
    // By what the map shows, not by the profile.
    std::vector<int> openIslands() {
        std::vector<int> open;
        for (const IslandInfo& island : Constants::ISLAND_DATA)
            if (world().island(island.name).IsUnlocked())
                open.push_back(island.number);
        return open;
    }
    std::string textOf(std::string name) {
        const auto found = findOnScreen(game().stage(), Target::named(std::move(name)));
        return found.empty() ? "" : dynamic_cast<TextField&>(*found.front().object).text();
    }
    bool waitForDialog(std::string_view title) {
        return game().waitUntil([&] { return controller().overlay() && showsText(std::string(title)); }, 10);
    }
    // Clear of every island and control while the map is zoomed in.
    static constexpr Point OPEN_SEA{20, 500};
    void zoomOut() {
        game().wait(1);
        game().tap(OPEN_SEA);
        game().wait(1);
        ASSERT_FALSE(zoomedIn());
    }
};

} // namespace zumbary

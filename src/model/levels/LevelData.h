// The level catalogue: the records of the level file, read once in a run, and the cursor that says which
// level is being played.
#pragma once

#include "engine/Instance.h"
#include "model/levels/LevelFile.h"

#include <memory>

namespace zumbary {

class LoaderQueue;

class LevelData final : public Instance<LevelData> {
public:
    static constexpr std::string_view JSON_LEVEL_PATH = "assets/LevelData.json";

    LevelData();
    ~LevelData();
    static LevelData& RetInstance() { return get(); }

    // Starts reading the level file, unless that has been done already. The game cannot be played without
    // it, so a missing or faulty file ends the run: a std::runtime_error leaves `Engine::advance`.
    void LoadData();
    bool IsLoadingComplete() const { return !m_file.levels.empty(); }

    const GameData& GetGameData() const { return m_file.gameData; }
    // Null for an id without a record. Once loading is complete, every id that the islands name has one.
    const ZumbaryLevel* GetLevelData(int id) const;
    int iNumLevels() const { return static_cast<int>(m_file.levels.size()); }

    // Points all three fields of the cursor at a level that the islands name.
    void setActiveLevel(int id);
    // Moves the cursor to the next id, and tells the server when that begins a new island. False at the end.
    bool NextIslandLevel();
    // Tells the server that the player has reached the cursor's level, on the main road or on the extra quest.
    void reportProgress() const;
    // Notes the cursor in the profile, for its next save.
    void noteAsLastPlayed() const;

    int iActiveLevel = 0;
    std::string sActiveIsland = "island1";
    int iActiveIslandLevel = 0; // 0 to 9

private:
    void parseLoadedFile();

    LevelFile m_file;
    std::unique_ptr<LoaderQueue> m_loader;
};

} // namespace zumbary

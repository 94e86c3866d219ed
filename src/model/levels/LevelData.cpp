/*
 * Loads the level file through a queue, hands out its records by id and moves the cursor through
 * the levels. LoadData starts the reading and parseLoadedFile completes it as the loader's
 * callback; until then the catalogue is empty and GetLevelData returns null. The cursor's three
 * fields change together in setActiveLevel, and the reports to server and profile read them from
 * there.
 */
#include "model/levels/LevelData.h"

#include "catalogue/Constants.h"
#include "engine/io/LoaderQueue.h"
#include "model/profile/ZumbaryPlayer.h"
#include "model/server/ServerQuery.h"

namespace zumbary {

LevelData::LevelData() = default;
LevelData::~LevelData() = default;

void LevelData::LoadData() {
    // A loader that still exists means that reading is under way, so a second call neither starts
    // another nor resets the cursor.
    if (IsLoadingComplete() || m_loader)
        return;
    setActiveLevel(0);
    m_loader = std::make_unique<LoaderQueue>();
    m_loader->appendData(JSON_LEVEL_PATH);
    m_loader->load([this] { parseLoadedFile(); });
}

void LevelData::parseLoadedFile() {
    try {
        m_file = LevelFile::parse(m_loader->data(JSON_LEVEL_PATH));
    } catch (const std::runtime_error& fault) {
        // The parser does not know which file it reads, so the path is added here.
        throw std::runtime_error("Cannot use " + std::string(JSON_LEVEL_PATH) + ": " + fault.what());
    }
    m_loader.reset();
}

const ZumbaryLevel* LevelData::GetLevelData(int id) const {
    return id >= 0 && id < iNumLevels() ? &m_file.levels[id] : nullptr;
}

void LevelData::setActiveLevel(int id) {
    // The id counts through all islands, while iActiveIslandLevel starts again at 0 on each.
    const IslandInfo& island = Constants::ISLAND_DATA.at(id / Constants::LEVELS_PER_ISLAND);
    iActiveLevel = id;
    sActiveIsland = island.name.str();
    iActiveIslandLevel = id - island.levelId(0);
}

bool LevelData::NextIslandLevel() {
    if (!Constants::isLevelId(iActiveLevel + 1))
        return false;
    setActiveLevel(iActiveLevel + 1);
    // The cursor has already moved, so the report carries the first level of the new island.
    if (iActiveIslandLevel == 0)
        reportProgress();
    return true;
}

void LevelData::reportProgress() const {
    if (Constants::levelType(iActiveLevel) == Constants::LEVEL_TYPE_DLC01)
        ServerQuery::sendUpdateDLCProgress(iActiveLevel);
    else
        ServerQuery::sendUpdateProgress(iActiveLevel);
}

void LevelData::noteAsLastPlayed() const {
    PlayerSaveData& player = ZumbaryPlayer::RetInstance().GetPlayerSaveData();
    player.iLastPlayedLevel = iActiveLevel;
    player.sLastPlayedIsland = sActiveIsland;
}

} // namespace zumbary

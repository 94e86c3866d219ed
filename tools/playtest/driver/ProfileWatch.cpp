/*
 * Reads the save file from disk and throws if it contradicts itself, or if it holds less than the
 * last one seen. m_lastSeen carries that last save from one check() to the next. Both kinds of
 * restart quit the game first; startAgain() then checks the file, starts the game, has it save
 * what it loaded and compares the two.
 */
#include "playtest/driver/ProfileWatch.h"

#include "catalogue/Constants.h"
#include "desktop/system/DiskFiles.h"
#include "model/profile/SaveFormat.h"
#include "model/profile/ZumbaryPlayer.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace zumbary {

namespace fs = std::filesystem;
using namespace Constants;

namespace {

void require(bool met, const std::string& fault) {
    if (!met)
        throw std::runtime_error("the profile is corrupt: " + fault);
}

// Records are made when they are first asked for, so the checks take copies in which they may do the same.
void checkSense(SaveData save) {
    require(save.m_PlayerSaveData.iCoins >= 0, "it is in debt");
    for (const IslandInfo& island : ISLAND_DATA) {
        const bool complete = save.m_IslandSaveData[island.name].bComplete;
        for (int index = 0; index < LEVELS_PER_ISLAND; ++index) {
            const int id = island.levelId(index);
            const LevelSaveData& level = save.m_LevelSaveData[id];
            const std::string name = "the level with id " + std::to_string(id);
            require(level.bUnlocked || !level.bCompleted, name + " is won but locked");
            require(level.bCompleted || !complete, name + " is not won on a complete island");
            // This holds both ways: if level 3 is won, level 4 must be open, and if it is not,
            // level 4 must be locked. The first level of an island is dealt with below.
            if (index > 0)
                require(level.bUnlocked == save.m_LevelSaveData[id - 1].bCompleted,
                        name + " is out of step with the one before it");
        }
        // Where the main road passes the extra quest, the end of either leads on.
        const auto leadsHere = [&](const IslandInfo& other) {
            // There are two ways in: from the island with the next lower number, or from one that
            // islandAfter() leads on from. One of them being complete is enough.
            return (other.number + 1 == island.number || islandAfter(other) == &island) &&
                   save.m_IslandSaveData[other.name].bComplete;
        };
        const bool beginsRoad = island.levelId(0) == 0 || island.levelId(0) == DLC_LEVEL_OFFSET;
        require(beginsRoad || !save.m_LevelSaveData[island.levelId(0)].bUnlocked ||
                    std::ranges::any_of(ISLAND_DATA, leadsHere),
                island.name + " is open too early");
    }
}

void checkNothingLost(const SaveData& before, SaveData after) {
    for (const auto& [id, was] : before.m_LevelSaveData) {
        // A record that is missing is made here with its defaults, so a level dropped from the
        // save shows up as lost progress if it had any.
        const LevelSaveData& is = after.m_LevelSaveData[id];
        // For the flags, >= lets false turn to true but not back.
        require(is.bUnlocked >= was.bUnlocked && is.bCompleted >= was.bCompleted && is.iHighScore >= was.iHighScore &&
                    is.iPerformanceRank >= was.iPerformanceRank,
                "the level with id " + std::to_string(id) + " has lost progress");
    }
    for (const auto& [name, was] : before.m_IslandSaveData)
        require(after.m_IslandSaveData[name].bComplete >= was.bComplete, name + " is no longer complete");
    for (const auto& [ref, was] : before.m_AchievementsSaveData)
        require(after.m_AchievementsSaveData[ref].bComplete >= was.bComplete, ref + " has been taken back");
    require(after.m_TutorialSaveData.m_iActiveTutorialStage >= before.m_TutorialSaveData.m_iActiveTutorialStage,
            "the tutorial has gone back");
}

// What a start must find as it was left. The server queue is not, for a start adds to it.
Json belongings(SaveData save) {
    save.paServerQueries.clear();
    return SaveFormat::write(save);
}

} // namespace

fs::path ProfileWatch::saveFile() const {
    return fs::path(m_game.dataFolder()) / (ZumbaryPlayer::SHARED_OBJECT_NAME + ".json");
}

void ProfileWatch::check() {
    for (const fs::directory_entry& file : fs::directory_iterator(m_game.dataFolder()))
        require(!file.path().extension().string().starts_with(".unreadable"), "a save has been set aside");
    if (!fs::exists(saveFile()))
        return;

    const Json keys = Json::parse(readFile(saveFile()));
    const std::optional<SaveData> save = SaveFormat::read(keys);
    require(save.has_value(), "the save cannot be read");
    // Reading brings every value into its range, so any that was outside comes back changed.
    const Json changes = Json::diff(keys, SaveFormat::write(*save));
    require(changes.empty(), "reading changes it: " + changes.dump());
    checkSense(*save);
    // A retrieved account takes the place of the one that was there.
    if (save->m_PlayerSaveData.iPlayerID == m_lastSeen.m_PlayerSaveData.iPlayerID)
        checkNothingLost(m_lastSeen, *save);
    // Reached only once all the checks have passed; the next check() compares with it.
    m_lastSeen = *save;
}

void ProfileWatch::restart(double secondsAway) {
    m_game.quit();
    startAgain(secondsAway);
}

void ProfileWatch::killAndRestart() {
    // Read before quit(), which may write the file. Putting the old content back afterwards leaves
    // the save as if the game had been cut off without a chance to write it.
    const std::optional<std::string> saved =
        fs::exists(saveFile()) ? std::optional(readFile(saveFile())) : std::nullopt;
    m_game.quit();
    if (saved)
        std::ofstream(saveFile()) << *saved;
    startAgain(0);
}

void ProfileWatch::startAgain(double secondsAway) {
    // Brings m_lastSeen up to the file as the last run left it.
    check();
    const bool hadSave = fs::exists(saveFile());
    // Taken now, because the check() after the restart overwrites m_lastSeen.
    const Json left = belongings(m_lastSeen);
    m_game.restart(secondsAway);
    require(m_game.waitUntil([] { return ZumbaryPlayer::RetInstance().bLoadingComplete(); }), "it does not load");
    ZumbaryPlayer::RetInstance().saveNow(); // The file now tells what was loaded.
    check();
    const Json changes = Json::diff(left, belongings(m_lastSeen));
    // Without a save there was nothing to load, so the new profile has nothing to equal.
    require(!hadSave || changes.empty(), "a restart changes it: " + changes.dump());
}

} // namespace zumbary

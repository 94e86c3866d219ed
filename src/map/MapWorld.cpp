/*
 * Fills the map with its sights, steps, islands and sea, and looks islands up by name or by tap.
 * Children are drawn in the order in which they are added, so the sights lie under the steps and
 * the steps under the islands, and Rudu flies above the islands only if addRudu() follows
 * addIslands(). addIslands() also settles from the profile which islands are open. Before it has
 * run the list is empty: island() throws and islandTappedAt() finds nothing.
 */
#include "map/MapWorld.h"

#include "catalogue/Achievements.h"
#include "map/Island.h"
#include "map/Rudu.h"
#include "map/Sea.h"
#include "map/Step.h"
#include "model/profile/ZumbaryPlayer.h"
#include "ui/Pictures.h"

#include <stdexcept>

namespace zumbary {

using namespace Constants;

namespace {

constexpr double DLCPOINTER_X = 0;
constexpr double DLCPOINTER_Y = 500;

// What there is to see on the open water between the islands.
struct Sight {
    std::string_view picture;
    Point centre;
};

// The count must match the rows, as the compiler fills missing ones with an empty name and does
// not complain.
constexpr std::array<Sight, 24> SIGHTS{{
    {"SightRocks", {-3300, 500}},  {"SightBoat", {-3350, 2900}},   {"SightWhale", {-850, 2350}},
    {"SightTurtle", {-500, 700}},  {"SightRocks", {-300, 3150}},   {"SightBoat", {1900, 2150}},
    {"SightTurtle", {1100, 3050}}, {"SightWhale", {3100, 1750}},   {"SightRocks", {2700, 2900}},
    {"SightTurtle", {4100, 2650}}, {"SightBoat", {5650, 330}},     {"SightRocks", {4700, 3400}},
    {"SightWhale", {7600, 2850}},  {"SightTurtle", {8150, 1750}},  {"SightRocks", {8900, 3200}},
    {"SightBoat", {10800, 2450}},  {"SightTurtle", {9950, 600}},   {"SightRocks", {11700, 3350}},
    {"SightWhale", {12700, 700}},  {"SightTurtle", {10100, 3300}}, {"SightBoat", {13800, 1500}},
    {"SightRocks", {14900, 800}},  {"SightTurtle", {15200, 3600}}, {"SightWhale", {16200, 1700}},
}};

// An island whose ceremony is still to come leaves it to that ceremony to open the next.
bool opensTheWay(const IslandInfo& island) {
    ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    // Only the active island is held back. While its ceremony is due its data may already say
    // complete, yet the next island stays shut; islands finished earlier still open theirs.
    const bool awaitsCeremony = player.GetIslandCompleteCeremony() && player.GetActiveIsland() == island.name;
    return player.GetIslandSaveData(island.name).bComplete && !awaitsCeremony;
}

bool isOpen(const IslandInfo& island) {
    ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    // The first island is open to everyone, a DLC island if it is the player's first, and another
    // if the profile has it unlocked. Failing that, a finished neighbour can open it.
    if (island.number == 1 ||
        (island.dlc ? player.GetFirstDLCIsland() == island.name : player.isIslandUnlocked(island.name)))
        return true;
    // Where the main road passes the extra quest, an island is reached from two others.
    return std::ranges::any_of(ISLAND_DATA, [&](const IslandInfo& other) {
        // One match is enough: island 5 opens once number 4 is done, or once an island is done
        // that islandAfter() leads on from to it. That second test compares addresses, so the
        // argument must be the entry in ISLAND_DATA itself and not a copy.
        return (other.number == island.number - 1 || islandAfter(other) == &island) && opensTheWay(other);
    });
}

} // namespace

// The inner containers are created inside m_IslandContainer, which therefore has to be declared
// before them in the class.
MapWorld::MapWorld()
    : m_IslandContainer(add<Sprite>()),
      m_WaveContainer(m_IslandContainer.add<Sprite>()),
      m_StepContainer(m_IslandContainer.add<Sprite>()) {
    setName("mapWorld");
    // A tap on a wave or a sight is to go to what lies beneath it.
    m_WaveContainer.setTouchable(false);
}

void MapWorld::addIslands() {
    for (const Sight& sight : SIGHTS)
        addCentred(m_WaveContainer, mapTexture(sight.picture), scaled(sight.centre));
    for (const MapStep& step : MAP_STEP_POSITIONING)
        m_steps.push_back(&m_StepContainer.add<Step>(step.x, step.y));

    ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    for (const IslandInfo& info : ISLAND_DATA) {
        const bool open = isOpen(info);
        // Written to the profile before the island is built, so that an open island has its level
        // 0 unlocked by then.
        if (open)
            player.UnlockLevel(info.name, 0);
        m_islands.push_back(&m_IslandContainer.add<Island>(info, open, m_WaveContainer));
    }
    // Checked whenever the islands are built. DLC islands do not count, but a single other island
    // short of gold withholds the achievement.
    if (std::ranges::all_of(m_islands,
                            [](Island* each) { return each->IsDLCIsland() || each->IsIslandGoldStandard(); }))
        player.SetAchievementProgress(this, AchievementRef::Fort_Knox, 1);
}

void MapWorld::addRudu() {
    m_Rudu = &m_IslandContainer.add<Rudu>();
}

void MapWorld::addSignpost() {
    add<Image>(mapTexture("QuestSignpost")).setPosition(scaled(DLCPOINTER_X, DLCPOINTER_Y));
}

void MapWorld::addBackground() {
    // Index 0 puts the sea beneath all that is there already, so it need not be added first.
    m_Background = &addChildAt(make<Sea>(), 0);
}

Island& MapWorld::island(std::string_view name) const {
    const auto found = std::ranges::find(m_islands, name, &Island::GetIslandName);
    // An unknown name throws, so callers may use the reference without a check.
    if (found == m_islands.end())
        throw std::invalid_argument("There is no island " + std::string(name));
    return **found;
}

Island* MapWorld::islandTappedAt(const DisplayObject* target) const {
    const auto found = std::ranges::find_if(m_islands, [target](Island* each) { return each->isTapTarget(target); });
    return found == m_islands.end() ? nullptr : *found;
}

void MapWorld::toggleSteps(bool show) {
    // The steps take the same time as the zoom's glide, so that both end together.
    for (Step* step : m_steps)
        step->ToggleStep(show, MAP_ZOOM_SPEED);
}

} // namespace zumbary

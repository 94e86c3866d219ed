/*
 * Plays the ceremony as a chain of timed steps. The constructor picks the trade with its six steps
 * on the main road, or a single greeting on the extra quest, and both lead into moveOn. That makes
 * the next island active in the profile and sets off its unlocking, the flight and the new medal
 * rings side by side. With no next island, the ceremony ends at once on the main road, or after a
 * farewell on the extra quest. Each way out passes through finish, which lowers the profile's flag
 * and releases the map.
 */
#include "map/IslandCompleteCeremony.h"

#include "map/Island.h"
#include "map/MapNavigation.h"
#include "map/MapUI.h"
#include "map/MapWorld.h"
#include "model/profile/ZumbaryPlayer.h"

namespace zumbary {

using namespace Constants;
using namespace TextLibrary;

namespace {

constexpr double LINE_TIME = 2;

constexpr std::array ROYAL_GREETINGS{QUEEN_B_UNLOCK_MESSAGE_01, QUEEN_B_UNLOCK_MESSAGE_02, QUEEN_B_UNLOCK_MESSAGE_03};
constexpr double ROYAL_SLIDE_TIME = 0.3;
constexpr double ROYAL_GREETING_TIME = 4;
constexpr double FAREWELL_LINE_TIME = 3;
// Half a second more than the line itself, so the two farewell lines don't run into each other.
constexpr double FAREWELL_STEP_TIME = 3.5;

// All counted from the moment the map moves on.
constexpr double UNLOCK_TIME = 1; // From the end of the map's move.
constexpr double RUDU_FLIGHT_TIME = 2;
constexpr double RING_REMOVAL_DELAY = 2;
// Just after the removal, so that the old ring is gone before the new one is built.
constexpr double RING_REBUILD_DELAY = 2.05;
constexpr double FINISH_DELAY = 1;
constexpr double ROADS_END_FINISH_DELAY = 0.1;

} // namespace

// The flag is raised for a completed island. If the active island is not complete,
// SetNextActiveIsland had already run, and only the flag is left to lower. If it is complete, the
// flag stays and the ceremony plays again.
void IslandCompleteCeremony::settleInterrupted() {
    ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    if (player.GetIslandCompleteCeremony() && !player.GetIslandSaveData(player.GetActiveIsland()).bComplete)
        player.SetIslandCompleteCeremony(false);
}

// The island is looked up once, here. SetNextActiveIsland later changes the profile's active
// island, while m_island must go on meaning the completed one.
IslandCompleteCeremony::IslandCompleteCeremony(const MapParts& map)
    : MapScene(map),
      m_island(map.world.island(ZumbaryPlayer::RetInstance().GetActiveIsland())),
      m_RuduImage(addCharacter(SceneCharacter::RUDU)),
      m_BeekeeperBen(addCharacter(SceneCharacter::GLAD_BEN)),
      m_VavivI(addCharacter(SceneCharacter::VAVIV)) {
    m_map.ui.IslandCompleteCeremonyActive(true);
    if (m_island.IsDLCIsland())
        greetRoyally();
    else
        m_nextTradeStep.start(MAP_SCROLL_SPEED);
}

// The counter goes up before the step runs, so each firing of the timer plays the next case.
// Counted from case 0, the cases come at 0, 2, 2.5, 5.5, 6 and 9 seconds, and moveOn at 10.
void IslandCompleteCeremony::callIslandCompleteCeremony() {
    switch (m_iIslandCompleteCeremonyStep++) {
    case 0: enterAndSay(m_RuduImage, MAP_ISLAND_COMPLETE_01, LINE_TIME); return m_nextTradeStep.start(2);
    case 1: leave(m_RuduImage); return m_nextTradeStep.start(0.5);
    case 2:
        sellHoney();
        enterAndSay(m_BeekeeperBen, MAP_ISLAND_COMPLETE_02, LINE_TIME);
        return m_nextTradeStep.start(3);
    case 3: leave(m_BeekeeperBen); return m_nextTradeStep.start(0.5);
    case 4: enterAndSay(m_RuduImage, MAP_ISLAND_COMPLETE_03, LINE_TIME); return m_nextTradeStep.start(3);
    case 5: leave(m_RuduImage); return m_nextTradeStep.start(1);
    default: return moveOn();
    }
}

void IslandCompleteCeremony::sellHoney() {
    m_map.ui.ShowHoneyJar(true);
    m_map.ui.UpdateHoneyTargetMarker();
    m_map.ui.resetHoney();
    ZumbaryPlayer::RetInstance().DoHoneyCoinConversion();
    m_map.ui._emptyHoney();
}

void IslandCompleteCeremony::greetRoyally() {
    // Place within the extra quest, counted from the island that holds its first level: if that is
    // number 7, island 8 gives 1 and the second greeting. at() throws beyond the three greetings,
    // so a further island needs its own line.
    const int place = m_island.info().number - islandOfLevel(DLC_LEVEL_OFFSET)->number;
    m_VavivI.enter(ROYAL_SLIDE_TIME);
    say(m_VavivI, ROYAL_GREETINGS.at(place), ROYAL_GREETING_TIME);
    delayedCall(*this, ROYAL_GREETING_TIME + 1, [this] { moveOn(); });
}

void IslandCompleteCeremony::moveOn() {
    // This already changes the profile, before anything moves on the screen. The calls below only
    // show the change, apart from the first level's unlocking.
    Island* next = SetNextActiveIsland();
    if (!next) {
        if (m_island.IsDLCIsland())
            DLCIslandsCompleteCeremony();
        else
            delayedCall(*this, ROADS_END_FINISH_DELAY, [this] { finish(); });
        return;
    }

    m_map.navigation.FocusOnIsland(*next);
    m_map.navigation.ruduFlyToIsland(*next, RUDU_FLIGHT_TIME);
    leave(m_VavivI, ROYAL_SLIDE_TIME);
    delayedCall(*this, MAP_SCROLL_SPEED, [this, next] { unlockIsland(*next); });
    delayedCall(*this, FINISH_DELAY, [this] { finish(); });
    // The player's own face moves to the new island.
    for (Island* island : {&m_island, next}) {
        // These calls belong to the islands and come due a second or more after finish has
        // released the map.
        delayedCall(*island, RING_REMOVAL_DELAY, [island] { island->removeLevelIcons(); });
        delayedCall(*island, RING_REBUILD_DELAY, [island] { island->addLevelIcons(); });
    }
}

// Null at the end of the main road and of the extra quest.
Island* IslandCompleteCeremony::SetNextActiveIsland() {
    const IslandInfo* next = islandAfter(m_island.info());
    if (!next)
        return nullptr;
    ZumbaryPlayer::RetInstance().SetActiveIsland(next->name);
    return &m_map.world.island(next->name);
}

void IslandCompleteCeremony::unlockIsland(Island& island) {
    island._unlock(UNLOCK_TIME);
    // Medals take their icons from the profile, so this has to happen before the new island's ring
    // is rebuilt.
    ZumbaryPlayer::RetInstance().UnlockLevel(island.GetIslandName(), 0);
    island._unlockFirstLevel();
}

void IslandCompleteCeremony::DLCIslandsCompleteCeremony() {
    switch (m_iDLCIslandCompleteCeremonyStep++) {
    case 0:
        say(m_VavivI, QUEEN_B_UNLOCK_MESSAGE_04, FAREWELL_LINE_TIME);
        return m_nextFarewellStep.start(FAREWELL_STEP_TIME);
    case 1:
        say(m_VavivI, QUEEN_B_UNLOCK_MESSAGE_05, FAREWELL_LINE_TIME);
        return m_nextFarewellStep.start(FAREWELL_STEP_TIME);
    default:
        leave(m_VavivI);
        m_map.ui.ShowShopPointer();
        return finish();
    }
}

// The timer is pending only between farewell steps, so touches during the trade or the greeting
// change nothing. Cancelling it first keeps the skipped wait from running a step of its own.
void IslandCompleteCeremony::onTouchEnded() {
    if (!m_nextFarewellStep.pending())
        return;
    m_nextFarewellStep.cancel();
    DLCIslandsCompleteCeremony();
}

void IslandCompleteCeremony::finish() {
    ZumbaryPlayer::RetInstance().SetIslandCompleteCeremony(false);
    m_map.ui.IslandCompleteCeremonyActive(false);
    m_map.ui.UpdateHoneyTargetMarker();
    m_map.ui.updateCoins();
    m_bIslandCompleteCeremonyActive = false;
}

} // namespace zumbary

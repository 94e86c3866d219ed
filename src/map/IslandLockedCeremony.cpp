/*
 * Runs a numbered sequence of steps in which each step schedules the next, and a tap schedules the
 * same step sooner. The step number decides which of the competing calls counts. The last step
 * lowers the profile's flag, releases the map and may open the ticket overlay.
 */
#include "map/IslandLockedCeremony.h"

#include "catalogue/Islands.h"
#include "catalogue/Names.h"
#include "map/MapUI.h"
#include "model/profile/ZumbaryPlayer.h"
#include "ui/Requests.h"

namespace zumbary {
namespace {

constexpr double FIRST_LINE_TIME = 2;
constexpr double SECOND_LINE_TIME = 3;
constexpr double SPEAKING_STEP_TIME = 3;
constexpr double PAUSE = 0.5;
constexpr double TAP_DELAY = 0.2;

} // namespace

IslandLockedCeremony::IslandLockedCeremony(const MapParts& map)
    : MapScene(map), m_BeekeeperBen(addCharacter(SceneCharacter::BEN)) {
    m_map.ui.IslandCompleteCeremonyActive(true);
    callIslandLockedCeremony(PAUSE);
}

void IslandLockedCeremony::onTouchEnded() {
    if (m_bIslandLockedCeremonyActive)
        callIslandLockedCeremony(TAP_DELAY);
}

// Of several calls for one step, the first to come due runs it.
void IslandLockedCeremony::callIslandLockedCeremony(double seconds) {
    // Each call remembers the step it was meant for. If step 1 is due in 3 seconds and a tap asks
    // for it in 0.2, the tap's call runs it and the counter becomes 2; the older call then finds 1
    // and does nothing.
    delayedCall(*this, seconds, [this, step = m_iIslandLockedCeremonyStep] {
        if (step == m_iIslandLockedCeremonyStep)
            runStep();
    });
}

void IslandLockedCeremony::runStep() {
    // Raised before the case runs, so the call scheduled inside it is for the following step.
    switch (m_iIslandLockedCeremonyStep++) {
    case 0:
        enterAndSay(m_BeekeeperBen, TextLibrary::MAP_ISLAND_FAIL_01, FIRST_LINE_TIME);
        return callIslandLockedCeremony(SPEAKING_STEP_TIME);
    case 2:
        say(m_BeekeeperBen, TextLibrary::MAP_ISLAND_FAIL_02, SECOND_LINE_TIME);
        return callIslandLockedCeremony(SPEAKING_STEP_TIME);
    case 1:
    case 3: hideBubble(); return callIslandLockedCeremony(PAUSE);
    // An empty step: Ben stays for a second in all after his last bubble is hidden.
    case 4: return callIslandLockedCeremony(PAUSE);
    case 5: leave(m_BeekeeperBen); return callIslandLockedCeremony(PAUSE);
    default: return finish();
    }
}

void IslandLockedCeremony::finish() {
    ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    player.SetIslandLockedCeremony(false);
    m_map.ui.IslandCompleteCeremonyActive(false);
    m_bIslandLockedCeremonyActive = false;
    // Beyond the last island there is none that honey could open.
    if (player.GetActiveIsland() != Constants::ISLAND_DATA.back().name)
        requestOverlay(*this, {Constants::OVERLAY_ISLANDTICKET});
}

} // namespace zumbary

// Played when an island's last level is won but the honey falls short: Ben explains, and the player is then
// offered to ask friends for honey. Each tap brings the next step forward.
#pragma once

#include "map/MapScene.h"

namespace zumbary {

class IslandLockedCeremony final : public MapScene {
public:
    explicit IslandLockedCeremony(const MapParts& map);

    bool holdsMap() const override { return m_bIslandLockedCeremonyActive; }
    void onTouchEnded() override;

private:
    void callIslandLockedCeremony(double seconds);
    void runStep();
    void finish();

    SceneCharacter& m_BeekeeperBen;
    bool m_bIslandLockedCeremonyActive = true;
    int m_iIslandLockedCeremonyStep = 0;
};

} // namespace zumbary

// Celebrates the active island's completion and opens the next. On the main road Ben buys the honey; on the
// extra quest Vaviv I speaks instead, and after its last island points to her gift in the shop.
//
// The app may end at any moment of it. The profile's flag stays up until the last step, so the ceremony is
// played again, and every change that it makes is one that can be repeated: the honey becomes coins in a
// single save, and once the active island has moved on there is nothing left to celebrate.
#pragma once

#include "map/MapScene.h"

namespace zumbary {

class Island;

class IslandCompleteCeremony final : public MapScene {
public:
    // Lowers the flag of a ceremony that was cut short after it had moved on to the next island.
    static void settleInterrupted();

    explicit IslandCompleteCeremony(const MapParts& map);

    bool holdsMap() const override { return m_bIslandCompleteCeremonyActive; }
    void onTouchEnded() override;

private:
    void callIslandCompleteCeremony();
    void sellHoney();
    void greetRoyally();
    void moveOn();
    Island* SetNextActiveIsland();
    void unlockIsland(Island& island);
    void DLCIslandsCompleteCeremony();
    void finish();

    Island& m_island;
    SceneCharacter& m_RuduImage;
    SceneCharacter& m_BeekeeperBen;
    SceneCharacter& m_VavivI;
    bool m_bIslandCompleteCeremonyActive = true;
    int m_iIslandCompleteCeremonyStep = 0;
    int m_iDLCIslandCompleteCeremonyStep = 0;
    Timer m_nextTradeStep{*this, [this] { callIslandCompleteCeremony(); }};
    Timer m_nextFarewellStep{*this, [this] { DLCIslandsCompleteCeremony(); }};
};

} // namespace zumbary

// One shot from the launch until the next flower is in the launcher: the flight, the slide into a cell,
// and what a landing means for the level. The path itself is a Flight's.
#pragma once

#include "level/LevelPart.h"
#include "model/board/Flight.h"

namespace zumbary {

class Shot final : public LevelPart {
public:
    using LevelPart::LevelPart;

    void startLevel() { m_iNumShots = 0; }
    int numShots() const { return m_iNumShots; }
    bool isUnderWay() const { return m_flight.has_value(); }
    bool mayFire() const;
    // Board units a second on this device.
    static double speed();

    // Fires along the launcher's aim, if a flower may be fired now.
    void LaunchProjectile();
    // Ends the shot wherever it has got to, and brings the next flower into the launcher.
    void ResetProjectile();

private:
    void UpdateProjectile();
    void followFlight();
    void TargetSlotReached(int cell);
    // The board is at rest: the next flower comes up, and with it any hint that is due.
    void AfterScrollCompleteCheck();

    std::optional<Flight> m_flight;
    Tween m_ProjectileTween; // The flight's clock, and then the slide.
    double m_nLastTime = 0;
    Timer m_nextTurn{*this};
    int m_iNumShots = 0;
};

} // namespace zumbary

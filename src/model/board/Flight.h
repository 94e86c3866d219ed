// A fired flower on its way: it flies straight, bounces off the side walls and stops at the first thing
// it touches or at the top row. The game advances it once a frame; the automatic player runs it to its
// end with the same steps. Everything is in board units (see Cells.h).
#pragma once

#include "model/board/Cells.h"

#include <numbers>
#include <optional>

namespace zumbary {

class Board;

// Angles are radians from straight up, positive to the right.
inline constexpr double LAUNCHER_MAX_ROTATION = 80 * std::numbers::pi / 180;
// Seconds that a flower takes to slide into its cell after the contact.
inline constexpr double PROJECTILE_SLOTINTIME = 0.05;

// The point about which the launcher turns when the bar stands at `barY`.
constexpr Point launcherPivot(double barY) {
    return {531.5, barY + 45};
}

// Where a launcher turned to `angle` holds its flower: on the line of fire, behind the pivot.
Point launchPoint(Point pivot, double angle);

// Board units a second on a device whose design height is `designHeight` (fGlobalHeight / fImageScale).
constexpr double flightSpeed(double designHeight) {
    constexpr double PROJECTILE_SPEED = 3.3;
    return 2 * designHeight / PROJECTILE_SPEED;
}

struct Contact {
    int cell = NO_CELL; // where the flower lands; NO_CELL if there is no room and the shot is lost
    bool hitWax = false;
};

class Flight final {
public:
    Flight(Point start, double angle, double speed);

    // One frame: bounces and tests where the flower is, and moves it on if it has touched nothing.
    std::optional<Contact> update(const Board& board, double seconds);
    // All the remaining frames at once.
    Contact finish(const Board& board, double frameSeconds);

    Point position() const { return m_pCurrentLocation; }
    // The direction of flight, mirrored by every bounce.
    double angle() const { return m_iBounces % 2 == 0 ? m_launchAngle : -m_launchAngle; }
    int bounces() const { return m_iBounces; }
    double secondsFlown() const { return m_secondsFlown; }

private:
    // Passes over the whole frames in which the flower can meet neither a wall nor the board.
    void skipOpenAir(const Board& board, double frameSeconds);
    void advance(double seconds);

    Point m_pCurrentLocation;
    Point m_pProjectileVector;
    double m_launchAngle;
    double m_secondsFlown = 0;
    double m_wallsArmedAt = 0;
    int m_iBounces = 0;
};

} // namespace zumbary

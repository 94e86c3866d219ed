/*
 * Moves a fired flower in capped frame steps and tests for walls and contact where it stands
 * before each step. Both ways of flying go through update, so they share the same bounces and
 * landings; finish merely jumps over frames in which nothing can happen. A flight has to head
 * upwards, since the top line is what ends it when it meets no flower.
 */
#include "model/board/Flight.h"

#include "model/board/Board.h"

#include <cmath>

namespace zumbary {
namespace {

// A slow frame slows the flower down rather than letting it jump through a neighbour.
constexpr double PROJECTILE_MAX_DT = 0.033;
// A flower that has bounced is still inside the wall for a frame or two.
constexpr double WALL_REARM_TIME = 0.5;
constexpr double FLOWER_BEHIND_PIVOT = 85;

constexpr double LEFT_WALL = FLOWER_SIZE / 2;
constexpr double RIGHT_WALL = BOARD_WIDTH - FLOWER_SIZE / 2;
// Comes to 94, the centre of row 0 in the odd columns; in the even ones it is 47.
constexpr double TOP_LINE = FLOWER_ROW_HEIGHT - FLOWER_ROW_OFFSET + FLOWER_SIZE / 2;

Point direction(double angle) {
    return {std::sin(angle), -std::cos(angle)};
}

} // namespace

Point launchPoint(Point pivot, double angle) {
    return pivot - direction(angle) * FLOWER_BEHIND_PIVOT;
}

Flight::Flight(Point start, double angle, double speed)
    : m_pCurrentLocation(start), m_pProjectileVector(direction(angle) * speed), m_launchAngle(angle) {}

std::optional<Contact> Flight::update(const Board& board, double seconds) {
    // Without the pause the next frame could flip the direction again and send the flower back
    // into the wall.
    if ((m_pCurrentLocation.x <= LEFT_WALL || m_pCurrentLocation.x >= RIGHT_WALL) && m_secondsFlown >= m_wallsArmedAt) {
        ++m_iBounces;
        m_pProjectileVector.x = -m_pProjectileVector.x;
        m_wallsArmedAt = m_secondsFlown + WALL_REARM_TIME;
    }

    const int touched = board.GetProjectileCollision(m_pCurrentLocation);
    if (touched != NO_CELL || m_pCurrentLocation.y <= TOP_LINE)
        return Contact{board.GetClosestGridSlot(m_pCurrentLocation),
                       touched != NO_CELL && board.codeAt(touched) == Constants::WAX_PLUG};

    advance(std::min(seconds, PROJECTILE_MAX_DT));
    return std::nullopt;
}

Contact Flight::finish(const Board& board, double frameSeconds) {
    for (;;) {
        skipOpenAir(board, std::min(frameSeconds, PROJECTILE_MAX_DT));
        if (const auto contact = update(board, frameSeconds))
            return *contact;
    }
}

void Flight::skipOpenAir(const Board& board, double frameSeconds) {
    // The collision height is the centre of the lowest flower, and flowers touch when their
    // centres are less than FLOWER_SIZE apart, so nothing can be hit further down than this.
    const double toBoard = m_pCurrentLocation.y - std::max(TOP_LINE, board.GetFlowerCollisionHeight() + FLOWER_SIZE);
    if (toBoard <= 0)
        return;
    double seconds = toBoard / -m_pProjectileVector.y;
    // A vertical shot never meets a wall and would divide by zero here.
    if (m_pProjectileVector.x != 0)
        seconds = std::min(seconds, ((m_pProjectileVector.x > 0 ? RIGHT_WALL : LEFT_WALL) - m_pCurrentLocation.x) /
                                        m_pProjectileVector.x);
    // Whole frames keep the flower on the positions that single steps would reach: 0.1 seconds of
    // open air at 0.016 a frame skips 6 frames, and update does the rest.
    if (seconds > 0)
        advance(std::floor(seconds / frameSeconds) * frameSeconds);
}

void Flight::advance(double seconds) {
    m_pCurrentLocation = m_pCurrentLocation + m_pProjectileVector * seconds;
    m_secondsFlown += seconds;
}

} // namespace zumbary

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
constexpr double TOP_LINE = FLOWER_ROW_HEIGHT - FLOWER_ROW_OFFSET + FLOWER_SIZE / 2;

Point direction(double angle) {
    return {std::sin(angle), -std::cos(angle)};
}

} // namespace

Point launchPoint(Point pivot, double angle) {
    return pivot - direction(angle) * FLOWER_BEHIND_PIVOT;
}

Flight::Flight(Point start, double angle, double speed)
    : m_position(start), m_velocity(direction(angle) * speed), m_launchAngle(angle) {}

std::optional<Contact> Flight::update(const Board& board, double seconds) {
    if ((m_position.x <= LEFT_WALL || m_position.x >= RIGHT_WALL) && m_secondsFlown >= m_wallsArmedAt) {
        ++m_bounces;
        m_velocity.x = -m_velocity.x;
        m_wallsArmedAt = m_secondsFlown + WALL_REARM_TIME;
    }

    // Most of a flight passes below everything on the board.
    const bool inReach = m_position.y < board.collisionHeight() + FLOWER_SIZE;
    const int touched = inReach ? board.touchedCell(m_position) : NO_CELL;
    if (touched != NO_CELL || m_position.y <= TOP_LINE)
        return Contact{board.closestEmptyCell(m_position),
                       touched != NO_CELL && board.codeAt(touched) == Constants::WAX_PLUG};

    const double step = std::min(seconds, PROJECTILE_MAX_DT);
    m_position = m_position + m_velocity * step;
    m_secondsFlown += step;
    return std::nullopt;
}

// Flattened because the automatic player spends most of its time in this loop.
[[gnu::flatten]] Contact Flight::finish(const Board& board, double frameSeconds) {
    for (;;)
        if (const auto contact = update(board, frameSeconds))
            return *contact;
}

} // namespace zumbary

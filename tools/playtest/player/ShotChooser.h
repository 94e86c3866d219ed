// Picks the automatic player's next move. It flies a flower along every degree of the launcher's range,
// tries each landing on a copy of the board, and takes the angle that promises most once the player's own
// unsteadiness is allowed for. Like a person, it looks one shot ahead and knows nothing of the flowers to come.
#pragma once

#include "model/board/Board.h"
#include "model/board/Flight.h"

namespace zumbary {

inline constexpr double DEGREE = std::numbers::pi / 180;
inline constexpr double FRAME_SECONDS = 1.0 / 60;

struct Turn {
    // The bar's y on screen, in board units; the launcher's pivot is launcherPivot(barY).
    double barY = BOARD_VISIBLE_HEIGHT;
    Projectile current;
    int next = Constants::FLOWER_TYPE_RED;
    bool maySwap = false;
    double speed = flightSpeed(2048);
    // The standard deviation of the player's aim, in radians.
    double aimError = 0;
};

struct Move {
    bool swapFirst = false;
    double angle = 0; // for the flower that is then in the launcher
};

Move chooseMove(const Board& board, const Turn& turn);

// The flight of a flower fired at that angle, about to begin.
Flight fireAt(const Board& board, const Turn& turn, double angle);

} // namespace zumbary

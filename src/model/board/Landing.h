// What is fired at the board, and what its landing did. The board has already changed when a Landing is
// handed back: it tells the screen what to animate, play and book.
#pragma once

#include "model/board/Cells.h"

#include <vector>

namespace zumbary {

struct Projectile {
    int type = Constants::FLOWER_TYPE_RED;
    int powerUp = Constants::POWERUP_NONE;

    constexpr bool isBomb() const {
        return powerUp == Constants::POWERUP_HONEYBOMB || powerUp == Constants::POWERUP_SUPERHONEYBOMB;
    }
    // The code that it leaves in its cell.
    constexpr int placedCode() const {
        if (isBomb())
            return EMPTY_SLOT;
        return powerUp == Constants::POWERUP_CHAMELEON ? Constants::FLOWER_TYPE_CHAMELEON : type;
    }
};

struct RemovedCell {
    int cell = NO_CELL;
    int code = EMPTY_SLOT;
    bool hadHoneyCell = false;
};

struct Landing {
    std::vector<RemovedCell> bombed;
    std::vector<RemovedCell> matched;
    std::vector<RemovedCell> dropped;
    int score = 0;
    int honey = 0;
};

} // namespace zumbary

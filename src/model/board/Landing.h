// What is fired at the board, and what its landing did. The board has already changed when a Landing is
// handed back: it tells the screen what to animate, play and book.
#pragma once

#include "model/board/Cells.h"

#include <vector>

namespace zumbary {

struct Projectile {
    int m_iType = Constants::FLOWER_TYPE_RED;
    int m_iPowerUpType = Constants::POWERUP_NONE;

    constexpr bool isBomb() const {
        return m_iPowerUpType == Constants::POWERUP_HONEYBOMB || m_iPowerUpType == Constants::POWERUP_SUPERHONEYBOMB;
    }
    // The code that it leaves in its cell.
    constexpr int placedCode() const {
        if (isBomb())
            return EMPTY_SLOT;
        return m_iPowerUpType == Constants::POWERUP_CHAMELEON ? Constants::FLOWER_TYPE_CHAMELEON : m_iType;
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
    int m_iScoreAdded = 0;
    int m_iHoneyAdded = 0;
};

} // namespace zumbary

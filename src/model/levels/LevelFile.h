// The level file, assets/LevelData.json: the game reads it and the level compiler writes it.
#pragma once

#include "model/levels/GameData.h"
#include "model/levels/ZumbaryLevel.h"

#include <string>
#include <string_view>

namespace zumbary {

struct LevelFile {
    GameData gameData;
    std::vector<ZumbaryLevel> levels; // by level id

    // Unknown keys are ignored and missing ones keep their defaults. Throws std::runtime_error, saying what
    // is wrong, for a file that the game could not be played from.
    static LevelFile parse(std::string_view json);
    std::string toJson() const;
};

} // namespace zumbary

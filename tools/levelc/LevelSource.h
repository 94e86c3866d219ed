// Reads the levels that designers write, content/levels/*.txt: one file to an island, taken in the order
// of their names. docs/levels.md describes the format.
#pragma once

#include "model/levels/ZumbaryLevel.h"

#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>

namespace zumbary {

struct LevelSource {
    std::string name;
    std::string idea;
    ZumbaryLevel level;
    std::string file;
    int line = 0;              // of its "level:" line
    std::vector<int> rowLines; // of each row of its board
};

// Reads like a compiler's message, so that editors can jump to it.
struct LevelError final : std::runtime_error {
    LevelError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": error: " + message) {}
};

// The levels of one text, each of them checked. Throws LevelError at the first mistake.
std::vector<LevelSource> parseLevels(std::istream& text, const std::string& file);
// Every level of the game, by id.
std::vector<LevelSource> readLevelFolder(const std::filesystem::path& folder);

} // namespace zumbary

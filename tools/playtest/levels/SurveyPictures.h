// The two pictures of docs/levels.md, as PNG files. Both throw std::runtime_error if they cannot write.
#pragma once

#include "playtest/levels/Survey.h"

namespace zumbary {

// Every board with its name, an island to a row.
void drawBoards(const std::vector<IslandSurvey>& islands, const std::filesystem::path& file);
// The share of each level and island that the two players win, main road first.
void drawDifficulty(const std::vector<IslandSurvey>& islands, const std::filesystem::path& file);

} // namespace zumbary

// What the levels are tuned to. docs/levels.md gives the reasons.
#pragma once

#include "playtest/levels/Survey.h"

namespace zumbary {

// One sentence for each target that the surveyed islands miss.
std::vector<std::string> missedTargets(const std::vector<IslandSurvey>& islands);

} // namespace zumbary

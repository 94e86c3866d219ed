// The whole game, played from its first start by touches alone and with restarts on the way: the tutorials, every
// level until it has its gold medal, every island's ceremony, and the reward of the extra quest.
#pragma once

#include "playtest/driver/Playtest.h"

namespace zumbary {

// Prints what it reached. Throws std::runtime_error if it gets stuck, if a restart loses anything, or if something
// that the campaign earns is missing at its end.
void playCampaign(const PlaytestOptions& options, std::ostream& out);

} // namespace zumbary

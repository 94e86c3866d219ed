// Plays a level without pictures, by the game's own rules and at its own pace: sixty frames a second on a
// tablet, with the upgrades that every player owns, no power-ups and no extra time.
#pragma once

#include "playtest/player/ShotChooser.h"

namespace zumbary {

struct Skill {
    double aimSeconds = 0; // from a flower's arrival in the launcher to its firing
    double aimError = 0;   // standard deviation, radians
};

inline constexpr Skill SKILLED_PLAYER{0.5, 0.5 * DEGREE};
inline constexpr Skill CASUAL_PLAYER{1.5, 2 * DEGREE};

struct PlayResult {
    bool won = false;
    int medal = Constants::PLAYER_PERFORMANCE_BRONZE;
    int honey = 0;
    int shots = 0;
    int waxShots = 0;
    int flowersDropped = 0;
    double seconds = 0;
};

using Strategy = Move (*)(const Board&, const Turn&);

// The same seed gives the same play.
PlayResult simulatePlay(const ZumbaryLevel& level, const Skill& skill, std::uint64_t seed,
                        Strategy strategy = chooseMove);

} // namespace zumbary

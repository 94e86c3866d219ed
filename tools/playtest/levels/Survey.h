// Plays every level many times as the skilled and as the casual player, and sums the plays up.
#pragma once

#include "levelc/LevelSource.h"
#include "playtest/levels/Simulator.h"

#include <span>

namespace zumbary {

// Plays of one level, or of several levels added together, by one player.
struct Tally {
    int plays = 0;
    int wins = 0;
    std::array<int, 3> medals{}; // by PLAYER_PERFORMANCE_*
    double honey = 0;            // of all the wins
    double seconds = 0;          // of all the wins

    void add(const PlayResult& play);
    Tally& operator+=(const Tally& other);

    double shareWon() const { return wins / static_cast<double>(std::max(1, plays)); }
    double perWin(double total) const { return total / std::max(1, wins); }
    int golds() const { return medals[Constants::PLAYER_PERFORMANCE_GOLD]; }
};

struct LevelSurvey {
    int id = 0;
    LevelSource source;
    Tally skilled;
    Tally casual;
};

struct IslandSurvey {
    const IslandInfo* island = nullptr;
    std::vector<LevelSurvey> levels;

    Tally skilled() const;
    Tally casual() const;
    // What one casual win of each of its levels puts in the jar, on average.
    double casualHoney() const;
};

struct SurveyOptions {
    int plays = 0;  // of each level by each player
    int island = 0; // 0 for all of them
    int threads = 1;
    std::uint64_t seed = 0;
};

// The result depends on the seed and not on the number of threads. `levels` holds every level, by id.
std::vector<IslandSurvey> surveyLevels(std::span<const LevelSource> levels, const SurveyOptions& options);

} // namespace zumbary

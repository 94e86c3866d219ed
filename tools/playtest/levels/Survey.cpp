/*
 * Shares the levels out among threads, plays each with seeds of its own and adds up the results
 * per level. A level's seeds follow from the survey's seed and the level's id, which keeps the
 * outcome apart from the order in which the threads work. Sums for an island are worked out on
 * demand from its levels.
 */
#include "playtest/levels/Survey.h"

#include "engine/Random.h"

#include <atomic>
#include <thread>

namespace zumbary {
namespace {

void playLevel(LevelSurvey& survey, const SurveyOptions& options) {
    // Seed 2 and level 5 start from 2 * NUM_LEVELS + 5, which no other pair shares while ids stay
    // below NUM_LEVELS.
    Random seeds(options.seed * Constants::NUM_LEVELS + survey.id);
    // A fraction times 2^53 fills the range of a seed: 0.5 gives 2^52.
    const auto nextSeed = [&seeds] { return static_cast<std::uint64_t>(seeds.next() * 0x1p53); };
    for (int play = 0; play < options.plays; ++play) {
        survey.skilled.add(simulatePlay(survey.source.level, SKILLED_PLAYER, nextSeed()));
        survey.casual.add(simulatePlay(survey.source.level, CASUAL_PLAYER, nextSeed()));
    }
}

Tally total(const std::vector<LevelSurvey>& levels, Tally LevelSurvey::*player) {
    Tally sum;
    for (const LevelSurvey& level : levels)
        sum += level.*player;
    return sum;
}

} // namespace

void Tally::add(const PlayResult& play) {
    ++plays;
    if (!play.won)
        return;
    ++wins;
    ++medals[play.medal];
    honey += play.honey;
    seconds += play.seconds;
}

Tally& Tally::operator+=(const Tally& other) {
    plays += other.plays;
    wins += other.wins;
    std::ranges::transform(medals, other.medals, medals.begin(), std::plus());
    honey += other.honey;
    seconds += other.seconds;
    return *this;
}

Tally IslandSurvey::skilled() const {
    return total(levels, &LevelSurvey::skilled);
}

Tally IslandSurvey::casual() const {
    return total(levels, &LevelSurvey::casual);
}

// Levels weigh alike however often they are won: 30 honey in 3 wins and 40 in 2 make 10 + 20 = 30.
// A level without wins adds 0.
double IslandSurvey::casualHoney() const {
    double honey = 0;
    for (const LevelSurvey& level : levels)
        honey += level.casual.perWin(level.casual.honey);
    return honey;
}

std::vector<IslandSurvey> surveyLevels(std::span<const LevelSource> levels, const SurveyOptions& options) {
    std::vector<IslandSurvey> islands;
    for (const IslandInfo& island : Constants::ISLAND_DATA) {
        if (options.island != 0 && options.island != island.number)
            continue;
        islands.push_back({&island});
        for (int index = 0; index < Constants::LEVELS_PER_ISLAND; ++index)
            islands.back().levels.push_back({island.levelId(index), levels[island.levelId(index)]});
    }

    std::atomic<std::size_t> taken = 0;
    const auto work = [&] {
        // taken++ hands an index to one worker, so no two write to the same level, and islands no
        // longer grows by now.
        for (std::size_t next = taken++; next < islands.size() * Constants::LEVELS_PER_ISLAND; next = taken++)
            playLevel(islands[next / Constants::LEVELS_PER_ISLAND].levels[next % Constants::LEVELS_PER_ISLAND],
                      options);
    };
    std::vector<std::thread> workers;
    workers.reserve(options.threads);
    for (int count = 0; count < options.threads; ++count)
        workers.emplace_back(work);
    // The workers use locals of this function and must end before it returns.
    for (std::thread& worker : workers)
        worker.join();
    return islands;
}

} // namespace zumbary

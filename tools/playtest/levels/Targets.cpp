/*
 * Compares the survey's tallies with fixed limits and puts a sentence together for each one
 * missed. An island's levels are judged first, then the island, then the step to the island after
 * it, and the sentences come in that order. Checking goes on after a miss, so one run reports them
 * all.
 */
#include "playtest/levels/Targets.h"

namespace zumbary {
namespace {

constexpr double LEAST_SKILLED_WINS = 0.8;
constexpr double LEAST_SKILLED_GOLDS = 0.2;
constexpr double LEAST_CASUAL_WINS = 0.25;
constexpr double LEAST_CASUAL_WINS_ON_FIRST_ISLAND = 0.95;
constexpr double LEAST_CASUAL_WINS_ON_LAST_ISLAND = 0.45;
constexpr double MOST_CASUAL_WINS_ON_LAST_ISLAND = 0.65;
// Neighbouring islands are only a few points apart, which is about what chance does to a survey.
constexpr double CHANCE_RISE = 0.03;
constexpr int FIRST_ISLAND_WITH_SCARCE_GOLD = 3;
// A share of the wins, not of the plays as LEAST_SKILLED_GOLDS is.
constexpr double MOST_CASUAL_GOLDS = 0.75;
constexpr int FIRST_ISLAND_WITH_SCARCE_HONEY = 8;
constexpr double MOST_HONEY_TO_TARGET = 1.5;

class Findings final {
public:
    void expect(bool met, const std::string& subject, const std::string& fault) {
        if (!met)
            sentences.push_back(subject + ": " + fault);
    }

    std::vector<std::string> sentences;
};

void checkLevel(const LevelSurvey& level, Findings& findings) {
    const std::string& name = level.source.name;
    findings.expect(level.skilled.shareWon() >= LEAST_SKILLED_WINS, name, "the skilled player loses too often");
    // Lost plays count too: out of 100 plays, 20 must bring gold.
    findings.expect(level.skilled.golds() >= LEAST_SKILLED_GOLDS * level.skilled.plays, name,
                    "the skilled player takes gold too seldom");
    findings.expect(level.casual.shareWon() >= LEAST_CASUAL_WINS, name, "the casual player loses too often");
}

void checkIsland(const IslandSurvey& survey, Findings& findings) {
    const IslandInfo& island = *survey.island;
    const std::string name = island.title.str();
    const Tally casual = survey.casual();
    // Wins can stand for shares because a survey plays its levels equally often. The island must
    // have at least one level.
    findings.expect(survey.levels.front().casual.wins >= survey.levels.back().casual.wins, name,
                    "its opener is harder than its finale");
    if (island.number >= FIRST_ISLAND_WITH_SCARCE_GOLD)
        findings.expect(casual.perWin(casual.golds()) <= MOST_CASUAL_GOLDS, name, "gold comes too easily");
    // Extra islands are not held to the targets from here on.
    if (island.dlc)
        return;

    findings.expect(survey.casualHoney() >= island.honeyTarget, name, "it yields too little honey");
    // With a target of 200, such an island may yield from 200 to 300.
    if (island.number >= FIRST_ISLAND_WITH_SCARCE_HONEY)
        findings.expect(survey.casualHoney() <= MOST_HONEY_TO_TARGET * island.honeyTarget, name,
                        "it yields too much honey");
    if (island.number == 1)
        findings.expect(casual.shareWon() >= LEAST_CASUAL_WINS_ON_FIRST_ISLAND, name, "it is too hard for a start");
    if (!Constants::islandAfter(island))
        findings.expect(casual.shareWon() >= LEAST_CASUAL_WINS_ON_LAST_ISLAND &&
                            casual.shareWon() <= MOST_CASUAL_WINS_ON_LAST_ISLAND,
                        name, "the casual player should win about half the time");
}

} // namespace

std::vector<std::string> missedTargets(const std::vector<IslandSurvey>& islands) {
    Findings findings;
    for (const IslandSurvey& survey : islands) {
        for (const LevelSurvey& level : survey.levels)
            checkLevel(level, findings);
        checkIsland(survey, findings);
        // After the last island the pointer is null and matches nothing, and in a survey of one
        // island the next is not there either; both skip the comparison.
        const auto next = std::ranges::find(islands, Constants::islandAfter(*survey.island), &IslandSurvey::island);
        // After an island at 0.50, one at 0.52 passes and one at 0.54 is reported.
        if (next != islands.end())
            findings.expect(next->casual().shareWon() <= survey.casual().shareWon() + CHANCE_RISE,
                            next->island->title.str(), "it is easier than the island before it");
    }
    return findings.sentences;
}

} // namespace zumbary

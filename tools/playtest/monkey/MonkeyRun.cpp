/*
 * Plays the monkey round after round until the wanted game time is used up, then prints the tally
 * of places reached. Each round owns a temporary folder, a random generator and, when online, a
 * server; its two installs share these but keep their data in separate subfolders. The round's
 * generator hands out the seeds for the server, the games and the monkeys, so the order of the
 * draws is part of what a printed seed means. A fault during play leaves as an exception and ends
 * the run before the tally.
 */
#include "playtest/monkey/MonkeyRun.h"

#include "catalogue/Constants.h"
#include "model/profile/ZumbaryPlayer.h"
#include "playtest/monkey/FickleServer.h"
#include "playtest/monkey/Monkey.h"
#include "playtest/monkey/Places.h"

#include <ostream>

namespace zumbary {

using namespace Constants;

namespace {

constexpr double INSTALL_SECONDS = 600;
constexpr int SEED_RANGE = 1'000'000'000;

// Wins the levels of a road that come before this one.
void playUpTo(ZumbaryPlayer& player, int id) {
    // The id must be that of a level on some island, for the result is used without a test.
    const IslandInfo& last = *islandOfLevel(id);
    for (const IslandInfo& island : ISLAND_DATA) {
        if (island.dlc != last.dlc || island.number > last.number)
            continue;
        player.GetIslandSaveData(island.name).bComplete = island.number < last.number;
        for (int index = 0; index < LEVELS_PER_ISLAND && island.levelId(index) <= id; ++index) {
            LevelSaveData& level = player.GetLevelSaveData(island.levelId(index));
            level.bUnlocked = true;
            // The level asked for is left unlocked, but neither played nor completed.
            level.bCompleted = level.bPlayed = island.levelId(index) < id;
        }
    }
    player.SetActiveIsland(last.name);
}

// On both roads the player stands at an island's last level, with its ceremony near: the one or the other.
void inventCareer(ZumbaryPlayer& player, Random& random) {
    player.GetTutorialSaveData().m_iActiveTutorialStage = TUTORIAL_COMPLETED;
    player.GetTutorialSaveData().m_bTutorialHoneyDrop = true;
    // The road without dlc comes last, since playUpTo sets the active island each time and the
    // honey below is measured by that island's target.
    for (const bool extraQuest : {true, false}) {
        const IslandInfo* island = nullptr;
        do
            island = &ISLAND_DATA[random.below(NUM_ISLANDS)];
        while (island->dlc != extraQuest);
        playUpTo(player, island->levelId(LEVELS_PER_ISLAND - 1));
    }
    player.AddToGlobalHoney(random.below(2) * findIsland(player.GetActiveIsland())->honeyTarget);
    player.GetPlayerSaveData().iCoins = random.below(2) == 0 ? random.below(600) : 20'000;
    player.GetOptionsSaveData().inputMethodType = random.below(2) == 0 ? INPUT_METHOD_TAP : INPUT_METHOD_SWIPE;
}

// The game plays on without a sound that is missing, or a save that has failed, and only logs it.
void checkLog(Playtest& game) {
    for (const std::string& line : game.platform().logLines())
        if (line.find("assets/") != std::string::npos || line.starts_with("Not saved"))
            throw std::runtime_error(line);
}

class Round final {
public:
    // The seed is read from the member, as the parameter has been moved from by then. This needs
    // m_playtest to be declared before m_random.
    Round(PlaytestOptions playtest, const MonkeyOptions& options, Places& places, std::ostream& out)
        : m_playtest(std::move(playtest)), m_options(options), m_places(places), m_random(m_playtest.seed) {
        m_playtest.log = options.trace ? &out : nullptr;
        if (options.online) {
            // An online round draws one seed more than an offline one, so the same round seed
            // gives other games with the server than without.
            m_playtest.game.gateway = m_server.emplace(newSeed()).url();
            m_playtest.game.social = m_folder.write("social.json", FickleServer::socialFile());
        }
    }

    // Gives the game time that it took, which is more if a turn was under way.
    double play(double seconds) {
        // With 900 seconds to go, a veteran who stops at 604 leaves the novice 296. With 300 to
        // go, one who stops at 303 leaves -3, and the novice's game is set up but takes no turn.
        const double first = install("veteran", std::min(seconds, INSTALL_SECONDS), true);
        return first + install("novice", std::min(seconds - first, INSTALL_SECONDS), false);
    }

    std::uint64_t newSeed() { return m_random.below(SEED_RANGE); }

private:
    double install(std::string_view folder, double seconds, bool withCareer) {
        m_playtest.game.dataDir = m_folder.path() / folder;
        m_playtest.seed = newSeed();
        if (withCareer)
            prepareSave(m_playtest, [this](ZumbaryPlayer& player) { inventCareer(player, m_random); });

        Playtest game(m_playtest);
        Monkey monkey(game, m_places, newSeed(), m_playtest.log);
        try {
            game.explainingFailure([&] {
                while (game.secondsPlayed() < seconds) {
                    if (m_server)
                        monkey.note("the server " + m_server->changeMood());
                    monkey.takeTurn();
                    checkLog(game);
                }
                // The server must behave first, or its moods could keep the queue from emptying.
                // An install that was given no time has taken no turns and skips this.
                if (m_server && seconds > 0) {
                    m_server->behave();
                    monkey.emptyServerQueue();
                }
            });
        } catch (const std::exception&) {
            // The picture has to be taken here, for the game is destroyed as the exception leaves
            // this function.
            if (!m_options.shot.empty() && game.running())
                game.shot(m_options.shot);
            throw;
        }
        return game.secondsPlayed();
    }

    PlaytestOptions m_playtest;
    const MonkeyOptions& m_options;
    Places& m_places;
    Random m_random;
    TempFolder m_folder;
    std::optional<FickleServer> m_server;
};

} // namespace

void runMonkey(const PlaytestOptions& playtest, const MonkeyOptions& options, std::ostream& out) {
    if (!playtest.game.dataDir.empty())
        throw std::runtime_error("the monkey makes its own data folders");

    Places places;
    PlaytestOptions next = playtest;
    double played = 0;
    while (played < options.minutes * 60) {
        // Before the round, for a crash leaves no chance afterwards.
        out << "round --seed " << next.seed << std::endl;
        Round round(next, options, places, out);
        played += round.play(options.minutes * 60 - played);
        // The monkey plays from a generator of its own, so this draw does not depend on how the
        // round went, and one first seed leads to the same row of round seeds.
        next.seed = round.newSeed();
    }

    out << "minutes " << std::lround(played / 60) << '\n';
    places.print(out);
    // The tally is printed before this check, so it can be read even when the run fails. Only the
    // first missing place is named.
    if (const auto missed = places.missed(options.online); options.mustReachAll && !missed.empty())
        throw std::runtime_error("it never reached " + std::string(missed.front()));
}

} // namespace zumbary

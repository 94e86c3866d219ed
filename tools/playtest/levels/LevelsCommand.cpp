/*
 * Adds the levels subcommand, which surveys the levels and prints a table for each island.
 * addLevelsCommand ties the options to one shared Arguments, whose initial values serve as
 * defaults, and its callback hands them to run. That surveys, prints, draws pictures if a folder
 * was named, and lists the missed targets; these make the command fail only when a check was asked
 * for.
 */
#include "playtest/levels/LevelsCommand.h"

#include "playtest/levels/SurveyPictures.h"
#include "playtest/levels/Targets.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <thread>

namespace zumbary {
namespace {

struct Arguments {
    std::string folder = ZUMBARY_LEVEL_SOURCES;
    // hardware_concurrency may answer 0 if it cannot tell, hence at least one thread.
    SurveyOptions survey{.plays = 100, .threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))};
    std::string pictures;
    bool check = false;
};

void printTally(const Tally& tally) {
    std::printf(" | %3.0f%%", 100 * tally.shareWon());
    // Counted from the back to fit the headings, which begin with gold. Medals, honey and time are
    // per win, not per play.
    for (auto count = tally.medals.rbegin(); count != tally.medals.rend(); ++count)
        std::printf(" %5.0f%%", 100 * tally.perWin(*count));
    std::printf(" %5.1f %4.0fs", tally.perWin(tally.honey), tally.perWin(tally.seconds));
}

void printIsland(const IslandSurvey& survey) {
    // The headings are 37 letters wide, as is what printTally writes after its bar: 4 for the
    // wins, 7 for each medal, and 6 each for honey and time. Change them together.
    constexpr const char* COLUMNS = " won   gold silver bronze honey  time";
    std::printf("%-46s | %-37s | %s\n", survey.island->title.str().c_str(), "skilled player", "casual player");
    std::printf(" id %-20s flowers colours   bar | %s | %s\n", "level", COLUMNS, COLUMNS);
    for (const LevelSurvey& level : survey.levels) {
        const Board board(level.source.level);
        std::printf("%3d %-20s %7d %7d %4ds", level.id, level.source.name.c_str(), board.startingFlowers(),
                    board.coloursInPlay(), level.source.level.iBarSpeed);
        printTally(level.skilled);
        printTally(level.casual);
        std::printf("\n");
    }
    // Four blanks and 42 letters fill the same 46 as a level's id, name, flowers, colours and bar.
    std::printf("    %-42s", "all ten");
    printTally(survey.skilled());
    printTally(survey.casual());
    // Islands of the extra quest get no line about honey.
    if (!survey.island->dlc)
        std::printf("\n    a casual win of each yields %.0f honey; the target is %d", survey.casualHoney(),
                    survey.island->honeyTarget);
    std::printf("\n\n");
}

// False if a check was asked for and a target is missed.
bool run(const Arguments& arguments) {
    const std::vector<IslandSurvey> islands = surveyLevels(readLevelFolder(arguments.folder), arguments.survey);
    for (const IslandSurvey& island : islands)
        printIsland(island);
    if (!arguments.pictures.empty()) {
        const std::filesystem::path folder = arguments.pictures;
        // Does nothing if the folder is already there.
        std::filesystem::create_directories(folder);
        drawBoards(islands, folder / "boards.png");
        drawDifficulty(islands, folder / "difficulty.png");
    }
    const std::vector<std::string> missed = missedTargets(islands);
    for (const std::string& sentence : missed)
        std::printf("Off target: %s\n", sentence.c_str());
    if (missed.empty())
        std::printf("Every target is met.\n");
    return missed.empty() || !arguments.check;
}

} // namespace

void addLevelsCommand(CLI::App& app) {
    // Shared because parsing fills it and the callback reads it after this function has returned;
    // the callback's copy of the pointer keeps it alive.
    const auto arguments = std::make_shared<Arguments>();
    CLI::App* command = app.add_subcommand("levels", "Play every level many times and print how hard each is");
    // Has to come before the options, which take over these settings as they are added. It makes
    // the help show the default values.
    command->option_defaults()->always_capture_default();
    command->add_option("--plays", arguments->survey.plays, "Plays of each level by each player")
        ->check(CLI::Range(1, 100000));
    command->add_option("--island", arguments->survey.island, "Only this island")
        ->check(CLI::Range(1, Constants::NUM_ISLANDS));
    command->add_option("--seed", arguments->survey.seed, "The same seed gives the same figures");
    command->add_option("--threads", arguments->survey.threads, "Threads to play on")->check(CLI::Range(1, 256));
    command->add_option("--sources", arguments->folder, "The folder of level sources")->check(CLI::ExistingDirectory);
    command->add_option("--pictures", arguments->pictures, "Draw boards.png and difficulty.png into this folder");
    command->add_flag("--check", arguments->check, "Fail if a target is missed");
    command->callback([arguments] {
        // The exception carries the exit code 1 out of the parser.
        if (!run(*arguments))
            throw CLI::RuntimeError(1);
    });
}

} // namespace zumbary

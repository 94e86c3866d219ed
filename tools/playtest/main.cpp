/*
 * Builds the tool's command line: the shared options, then a subcommand for each kind of run,
 * whose work is done in a callback. The callbacks added here hold the shared options by reference
 * and read them once parsing has filled them in. The options therefore live in main() until
 * runCommand() returns.
 */
#include "desktop/CommandLine.h"
#include "playtest/bench/BenchCommand.h"
#include "playtest/campaign/Campaign.h"
#include "playtest/driver/Playtest.h"
#include "playtest/driver/Script.h"
#include "playtest/levels/LevelsCommand.h"
#include "playtest/monkey/MonkeyRun.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace zumbary {
namespace {

// Binds the options to fields of `options`, which must outlive the parsing. A date before 1970 or
// after LATEST_EPOCH_SECONDS is turned down.
void addPlaytestOptions(CLI::App& command, PlaytestOptions& options) {
    constexpr std::int64_t LATEST_EPOCH_SECONDS = 253'402'300'799; // The end of the year 9999.
    addGameOptions(command, options.game);
    command.add_option("--seed", options.seed, "The seed of the game's random numbers")->type_name("N");
    command.add_option("--now", options.epochSeconds, "The date at which the virtual clock starts, in UTC")
        ->option_text("EPOCH_SECONDS")
        ->check(CLI::Range(std::int64_t{0}, LATEST_EPOCH_SECONDS));
}

void addScriptCommand(CLI::App& parent, const PlaytestOptions& options) {
    CLI::App& command = *parent.add_subcommand("script", "Play a script of touches and expectations");
    command.footer(describeScriptCommands());
    const CLI::Option* file = command.add_option("FILE", "The script, or - for standard input")->required();
    // The App owns `file`, so the pointer stays good after this function has returned.
    command.callback([file, &options] {
        const auto path = file->as<std::string>();
        // A file is read before the game is set up; for - the text stays empty and the script
        // comes from std::cin.
        std::istringstream text(path == "-" ? "" : readFile(path));
        Playtest game(options);
        runScript(game, path == "-" ? std::cin : text, std::cout);
        game.quit();
    });
}

void addCampaignCommand(CLI::App& parent, const PlaytestOptions& options) {
    parent.add_subcommand("campaign", "Play the whole game from its first start")->callback([&options] {
        playCampaign(options, std::cout);
    });
}

void addMonkeyCommand(CLI::App& parent, const PlaytestOptions& options) {
    CLI::App& command = *parent.add_subcommand("monkey", "Touch at random, and fail if the game breaks or gets stuck");
    // Shared, because this function returns before parsing writes to the fields; the callback's
    // copy keeps them alive.
    const auto run = std::make_shared<MonkeyOptions>();
    command.add_option("--minutes", run->minutes, "Game time to play")->type_name("M")->check(CLI::PositiveNumber);
    command.add_flag("--online", run->online, "Play with the stand-ins and against a gateway that misbehaves");
    command.add_flag("--reach-all", run->mustReachAll, "Also fail if a screen or a dialog is never reached");
    command.add_flag("--trace", run->trace, "Print every move");
    command.add_option("--shot", run->shot, "Where to write a picture of the screen after a failure")
        ->type_name("FILE.png");
    command.callback([run, &options] { runMonkey(options, *run, std::cout); });
}

} // namespace
} // namespace zumbary

int main(int argc, char** argv) {
    CLI::App command("Plays Zumbary Kerfle without a window, on a virtual clock.", "zumbary-playtest");
    // Exactly one: none or two is an error.
    command.require_subcommand(1);
    command.fallthrough(); // The shared options may also follow a subcommand.
    command.footer("Without --data-dir, a run has an empty data folder of its own.");

    zumbary::PlaytestOptions options{.log = &std::cerr};
    zumbary::addPlaytestOptions(command, options);
    zumbary::addScriptCommand(command, options);
    zumbary::addCampaignCommand(command, options);
    zumbary::addMonkeyCommand(command, options);
    // The last two commands are not handed the shared options.
    zumbary::addLevelsCommand(command);
    zumbary::addBenchCommand(command);
    // The chosen command runs in here, while the arguments are parsed.
    return zumbary::runCommand(command, argc, argv);
}

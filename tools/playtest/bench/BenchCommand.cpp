/*
 * Adds the `bench` subcommand, whose callback runs the chosen parts in a fixed order once the
 * command line is parsed.
 */
#include "playtest/bench/BenchCommand.h"

#include "playtest/bench/Bench.h"

#include <CLI/CLI.hpp>

namespace zumbary {

void addBenchCommand(CLI::App& app) {
    CLI::App& command = *app.add_subcommand("bench", "Measure speed and memory (needs Xvfb and xdotool)");
    const CLI::Option* only =
        command.add_option("PART", "Only this part")->check(CLI::IsMember({"rules", "frames", "program"}));
    command.callback([only] {
        // Without PART this holds for each name, so all three parts run; with `frames`, only
        // `benchFrames` does.
        const auto wanted = [only](std::string_view part) { return only->empty() || only->as<std::string>() == part; };
        if (wanted("rules"))
            benchRules();
        if (wanted("frames"))
            benchFrames();
        if (wanted("program"))
            benchProgram();
    });
}

} // namespace zumbary

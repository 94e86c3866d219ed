/*
 * Binds the command line to GameOptions and turns the outcome of a parse into an exit status.
 * addGameOptions registers the options with their checks, and runCommand later parses, at which
 * point the checks run and the values are stored. A check answers with an empty string to accept a
 * value, or with the message to show.
 */
#include "desktop/CommandLine.h"

#include "desktop/system/DeviceProfiles.h"
#include "platform/WebAddress.h"

#include <CLI/CLI.hpp>

namespace zumbary {

namespace {

// The device itself is thrown away; only whether the lookup throws matters. Catching it here makes
// an unknown name a usage error with status 2, where the same exception from a callback would give
// EXIT_FAILURE.
std::string checkDevice(const std::string& name) {
    try {
        deviceNamed(name);
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

std::string checkGateway(const std::string& address) {
    return isWebAddress(address) ? "" : '"' + address + "\" is not an http or https address";
}

// An empty path, as from an unset shell variable, must not quietly mean the player's own save.
std::string checkPath(const std::string& path) {
    return path.empty() ? "the path is empty" : "";
}

} // namespace

// The options are bound by reference, so they must outlive the parse; one that is not given keeps
// its default. The version text is built here, so the command needs its name beforehand.
void addGameOptions(CLI::App& command, GameOptions& options) {
    command.set_version_flag("--version", command.get_name() + " " ZUMBARY_VERSION, "Print the version and exit");
    command.add_option("--device", options.device, "The device to pose as: " + std::string(DEVICE_NAMES))
        ->type_name("NAME")
        ->check(checkDevice);
    command.add_option("--data-dir", options.dataDir, "The folder of the saved game")
        ->type_name("DIR")
        ->check(checkPath);
    command.add_option("--gateway", options.gateway, "Scheme and host of the game server")
        ->type_name("URL")
        ->check(checkGateway);
    command
        .add_option("--social", options.social,
                    R"(Use local stand-ins for the outside services; JSON with "id", "name" and "friends")")
        ->type_name("FILE")
        ->check(checkPath);
}

// Success and RuntimeError both derive from ParseError, so they must be caught before it, or a
// request for help would end as bad usage.
int runCommand(CLI::App& command, int argc, char** argv) {
    try {
        command.parse(argc, argv);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        return command.exit(helpOrVersion);
    } catch (const CLI::RuntimeError& alreadyReported) {
        return alreadyReported.get_exit_code();
    } catch (const CLI::ParseError& error) {
        std::cerr << command.get_name() << ": " << error.what() << '\n';
        return EXIT_BAD_USAGE;
    } catch (const std::exception& error) {
        std::cerr << command.get_name() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace zumbary

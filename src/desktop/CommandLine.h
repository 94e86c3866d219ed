// The options that the game and the playtest driver share, and the way both report what goes wrong.
#pragma once

#include "desktop/GameOptions.h"

namespace CLI {
class App;
}

namespace zumbary {

inline constexpr int EXIT_BAD_USAGE = 2;

// Also adds --version.
void addGameOptions(CLI::App& command, GameOptions& options);

// Parses the arguments, which runs the command's callbacks, and gives the exit status. A bad option, or
// an exception from a callback, is printed as one line behind the command's name.
int runCommand(CLI::App& command, int argc, char** argv);

} // namespace zumbary

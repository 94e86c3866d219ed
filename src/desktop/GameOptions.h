// What the command line says about a run, for the game and the playtest driver alike.
#pragma once

#include <string>

namespace zumbary {

struct GameOptions {
    std::string device = "desktop";
    std::string dataDir; // Empty for the default.
    std::string gateway; // Scheme and host of the game server; empty for the built-in one.
    std::string social;  // The file for the local stand-ins; empty for none.
};

} // namespace zumbary

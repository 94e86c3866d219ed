// `zumbary-playtest bench`: measures the game's speed and appetite, and prints `name value` lines. It judges
// nothing; docs/playtest.md says what the figures mean and what they should be.
#pragma once

namespace CLI {
class App;
}

namespace zumbary {

void addBenchCommand(CLI::App& app);

} // namespace zumbary

// `zumbary-playtest levels`: measures the level sources with the simulator and prints what it finds.
#pragma once

namespace CLI {
class App;
}

namespace zumbary {

// The command runs while `app` parses its arguments, and fails by throwing CLI::RuntimeError.
void addLevelsCommand(CLI::App& app);

} // namespace zumbary

#include "app/ZumbaryApp.h"
#include "desktop/CommandLine.h"
#include "desktop/MainLoop.h"

#include <CLI/CLI.hpp>
#include <malloc.h>

#include <csignal>
#include <random>

namespace zumbary {
namespace {

// Left to itself the allocator soon keeps even large blocks, and with them every picture once decoded.
constexpr int RETURN_BLOCKS_FROM_BYTES = 1 << 20;

void play(const GameOptions& options) {
    mallopt(M_MMAP_THRESHOLD, RETURN_BLOCKS_FROM_BYTES);
    // A closed connection, or a limit on the size of files, is an error to handle and not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // A script's background job starts with SIGINT ignored, and SDL would then not listen for it.
    std::signal(SIGINT, SIG_DFL);

    WindowPlatform platform(options);
    const ZumbaryApp app(platform, {.seed = std::random_device()(), .gateway = options.gateway});
    MainLoop(platform, app.engine()).run();
}

} // namespace
} // namespace zumbary

int main(int argc, char** argv) {
    CLI::App command("Zumbary Kerfle, a flower-shooting puzzle game.", "zumbary");
    command.footer("The mouse is a finger. Escape is the back key; the Menu key or F1 is the menu key.");
    zumbary::GameOptions options;
    zumbary::addGameOptions(command, options);
    command.callback([&] { zumbary::play(options); });
    return zumbary::runCommand(command, argc, argv);
}

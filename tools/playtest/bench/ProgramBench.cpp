/*
 * Measures the finished executable from outside, next to a bare SDL window as the yardstick.
 * `benchStart` times both from launch to first picture, and `benchPlay` brings the game into a
 * level, takes the focus away from it and reads its memory and processor time. Both share one
 * virtual screen, and the programs on it end with their `ChildProcess` objects.
 */
#include "desktop/system/DiskFiles.h"
#include "playtest/bench/Bench.h"
#include "playtest/bench/VirtualScreen.h"

#include <thread>

namespace zumbary {

namespace {

using namespace std::chrono_literals;
using Command = std::vector<std::string>;

// An odd number, so the median is the middle one of the sorted times, with four on each side.
constexpr int STARTS = 9;
constexpr auto SETTLING_TIME = 1s;
constexpr auto INACTIVE_TIME = 5s;

Command bareWindow() {
    return {executableFolder() / "zumbary-bare-window"};
}

Command gameOn(const TempFolder& data) {
    return {executableFolder() / "zumbary", "--data-dir", data.path()};
}

double millisecondsToFirstPicture(const VirtualScreen& screen, const Command& command) {
    // Otherwise the picture of the program before could be taken for this one's.
    screen.waitUntilBlank();
    const double start = millisecondsOn(CLOCK_MONOTONIC);
    const ChildProcess program(command);
    screen.waitForPicture();
    // The time is taken before `program` is destroyed, so stopping it does not count.
    return millisecondsOn(CLOCK_MONOTONIC) - start;
}

// For `first_picture` and `_ms`, 300 against 200 prints `first_picture_ms 300`,
// `first_picture_bare_ms 200` and `first_picture_ratio 1.5`.
void printComparison(const std::string& name, const std::string& unit, double game, double bare) {
    printFigure(name + unit, game);
    printFigure(name + "_bare" + unit, bare);
    printFigure(name + "_ratio", game / bare);
}

// By turns, so that a busy spell of the machine hits both.
void benchStart(const VirtualScreen& screen) {
    const TempFolder data;
    std::vector<double> game;
    std::vector<double> bare;
    for (int start = 0; start < STARTS; ++start) {
        game.push_back(millisecondsToFirstPicture(screen, gameOn(data)));
        bare.push_back(millisecondsToFirstPicture(screen, bareWindow()));
    }
    printComparison("first_picture", "_ms", median(game), median(bare));
}

void benchPlay() {
    const TempFolder data;
    Command command = gameOn(data);
    command.insert(command.end(), {"--social", ZUMBARY_WINDOW_TEST_DIR "/player.json"});
    const ChildProcess game(command, data.path() / "log");
    // Blocks until the script is done, and throws if it fails, so nothing is measured unless the
    // clicks succeeded.
    ChildProcess({ZUMBARY_WINDOW_TEST_DIR "/click-into-level.sh", executableFolder(), data.path()}).finish();

    const ChildProcess bare(bareWindow());
    // Waits for the bare window to show and gives it the focus, which makes the game the inactive
    // one.
    ChildProcess({"xdotool", "search", "--sync", "--onlyvisible", "--name", "Bare window", "windowfocus", "--sync"})
        .finish();
    std::this_thread::sleep_for(SETTLING_TIME);
    // Read after the settling time, so that the work of losing the focus stays out of the
    // difference.
    const double before = game.processorMilliseconds();
    std::this_thread::sleep_for(INACTIVE_TIME);
    const std::chrono::duration<double, std::milli> used(game.processorMilliseconds() - before);

    printComparison("peak_memory", "_mb", game.peakMegabytes(), bare.peakMegabytes());
    // 250 ms of processor time in 5 seconds give 5 percent. Several busy threads can add up to
    // more than 100.
    printFigure("inactive_cpu_percent", 100 * used / INACTIVE_TIME);
}

} // namespace

void benchProgram() {
    const VirtualScreen screen;
    benchStart(screen);
    benchPlay();
}

} // namespace zumbary

/*
 * Starts a program with posix_spawnp, reads its use of processor and memory from the system, and
 * ends it with the object. The process id ties this together: `finish` sets it to 0, after which
 * the destructor has nothing to stop and the measurements no longer apply.
 */
#include "playtest/bench/ChildProcess.h"

#include "playtest/bench/Bench.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <system_error>
#include <utility>

namespace zumbary {

ChildProcess::ChildProcess(std::vector<std::string> command, const std::string& log) : m_name(command.at(0)) {
    // One element more than the command, left null to mark the end of the arguments.
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& argument) { return argument.data(); });

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Keeps the program's output from mixing with the printed figures.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (!log.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0666);
    const int error = posix_spawnp(&m_id, m_name.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot start " + m_name);
}

ChildProcess::~ChildProcess() {
    // After `finish` the id is 0, and kill with 0 would signal our own process group.
    if (m_id != 0) {
        kill(m_id, SIGTERM);
        waitpid(m_id, nullptr, 0);
    }
}

void ChildProcess::finish() {
    int status = 0;
    // The id is cleared before the result is judged, so the destructor does not wait again when
    // this throws. Any status but 0 is a failure, whether an exit code or a signal.
    if (waitpid(std::exchange(m_id, 0), &status, 0) < 0 || status != 0)
        throw std::runtime_error(m_name + " has failed");
}

double ChildProcess::processorMilliseconds() const {
    clockid_t clock{};
    if (clock_getcpuclockid(m_id, &clock) != 0)
        throw std::runtime_error(m_name + " has ended");
    return millisecondsOn(clock);
}

double ChildProcess::peakMegabytes() const {
    std::ifstream status("/proc/" + std::to_string(m_id) + "/status");
    double kilobytes = 0;
    // Looks for the peak resident size, given in kilobytes: 51200 becomes 50. A process that has
    // ended but has not been waited for lacks this line, so the loop runs out and the error
    // follows.
    for (std::string word; status >> word;)
        if (word == "VmHWM:" && status >> kilobytes)
            return kilobytes / 1024;
    throw std::runtime_error(m_name + " has ended");
}

} // namespace zumbary

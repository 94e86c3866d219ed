// Another program, which runs for no longer than this object lives.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace zumbary {

class ChildProcess final {
public:
    // The program and its arguments, and a file in place of its standard error. Throws std::runtime_error if
    // it cannot be started.
    explicit ChildProcess(std::vector<std::string> command, const std::string& log = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // Waits for its end, and throws std::runtime_error if that is a failure.
    void finish();

    // So far, of all its threads.
    double processorMilliseconds() const;
    double peakMegabytes() const;

private:
    std::string m_name;
    pid_t m_id = 0; // 0 once it has ended.
};

} // namespace zumbary

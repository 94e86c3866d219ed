// One background thread that works through jobs in order. Jobs that have not begun when it is
// destroyed are dropped. What a job holds is always released on the app's thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace zumbary {

class Worker final {
public:
    // As debuggers and profilers show it.
    static constexpr const char* THREAD_NAME = "zumbary-worker";

    Worker();

    void add(std::function<void()> work, std::function<void()> done);
    // Calls `done` for the jobs that are finished.
    void poll();

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
    };

    void run(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<Job> m_waiting;
    std::deque<Job> m_finished;
    std::jthread m_thread{[this](const std::stop_token& stop) { run(stop); }};
};

} // namespace zumbary

/*
 * Runs jobs on a background thread: add() queues them, run() takes them in order, and poll() calls
 * their done on its caller's thread. One mutex guards both queues and is released while a job's
 * own code runs.
 */
#include "desktop/system/Worker.h"

#include <SDL_thread.h>
#include <pthread.h>

namespace zumbary {

Worker::Worker() {
    pthread_setname_np(m_thread.native_handle(), THREAD_NAME);
}

void Worker::add(std::function<void()> work, std::function<void()> done) {
    const std::lock_guard lock(m_mutex);
    m_waiting.push_back({std::move(work), std::move(done)});
    m_wake.notify_one();
}

void Worker::poll() {
    std::deque<Job> finished;
    {
        const std::lock_guard lock(m_mutex);
        // Emptied in one swap, so that done() runs without the lock and may call add().
        finished.swap(m_finished);
    }
    for (const Job& job : finished)
        job.done();
}

void Worker::run(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    // The wait also returns true on a stop while jobs are waiting; the second check drops them.
    while (m_wake.wait(lock, stop, [this] { return !m_waiting.empty(); }) && !stop.stop_requested()) {
        Job job = std::move(m_waiting.front());
        m_waiting.pop_front();
        lock.unlock();
        job.work();
        lock.lock();
        m_finished.push_back(std::move(job));
    }
    SDL_TLSCleanup(); // What SDL's decoders keep for this thread.
}

} // namespace zumbary

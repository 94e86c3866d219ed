// Waits for something that is published as state, by looking again and again. Held as a member, it
// ends with its owner.
//
//     m_login.start([this] { return FacebookConnection::isLoginFinished(); }, [this] { loggedIn(); });
#pragma once

#include "engine/tween/Timer.h"

namespace zumbary {

class Poll final {
public:
    static constexpr double USUAL_INTERVAL = 0.3;

    explicit Poll(const Owner& owner, double interval = USUAL_INTERVAL) : m_timer(owner), m_interval(interval) {}

    // Looks at once and then after every interval, and calls `then` as soon as `done` holds. Starting
    // replaces the wait that is under way.
    void start(std::function<bool()> done, Callback then) {
        m_timer.cancel();
        if (done())
            then();
        else
            startAfter(m_interval, std::move(done), std::move(then));
    }
    void startAfter(double seconds, std::function<bool()> done, Callback then) {
        m_timer.start(seconds, [this, done = std::move(done), then = std::move(then)] { start(done, then); });
    }
    void cancel() { m_timer.cancel(); }
    bool waiting() const { return m_timer.pending(); }

private:
    Timer m_timer;
    double m_interval;
};

} // namespace zumbary

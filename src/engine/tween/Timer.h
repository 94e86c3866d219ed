// A delayed call with a name, held as a member: at most one call is pending, and it can be cancelled.
//
//     Timer m_levelIntro{*this, [this] { LevelIntro(); }};
//     m_levelIntro.start(2.0);
#pragma once

#include "engine/tween/Tween.h"

namespace zumbary {

class Timer final {
public:
    explicit Timer(const Owner& owner, Callback callback = {}) : m_owner(&owner), m_callback(std::move(callback)) {}

    // Starting replaces the pending call.
    void start(double seconds) { start(seconds, m_callback); }
    void start(double seconds, Callback callback) {
        m_call.kill();
        m_call = delayedCall(m_owner, seconds, std::move(callback));
    }
    void cancel() { m_call.kill(); }
    bool pending() const { return m_call.active(); }

private:
    Owner m_owner;
    Callback m_callback;
    Tween m_call;
};

} // namespace zumbary

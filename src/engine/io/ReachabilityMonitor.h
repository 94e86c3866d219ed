// Watches whether a web address answers, for as long as the monitor lives. It asks with a HEAD request
// at once, then every few seconds while there is no answer and now and then while there is. Any HTTP
// status counts as an answer. An empty address is never asked, and never available.
#pragma once

#include "engine/Owner.h"
#include "engine/tween/Timer.h"

#include <functional>
#include <optional>
#include <string>

namespace zumbary {

class ReachabilityMonitor final {
public:
    // `onStatus` gets the first finding and every change.
    ReachabilityMonitor(std::string address, std::function<void(bool available)> onStatus);

    bool available() const { return m_available.value_or(false); }
    // Asks now, for a caller that has reason to doubt the last finding.
    void probe();

private:
    void report(bool available);

    std::string m_address;
    std::function<void(bool)> m_onStatus;
    std::optional<bool> m_available;
    Owner m_owner;
    Timer m_nextProbe{m_owner, [this] { probe(); }};
};

} // namespace zumbary

// Knows whether the gateway can be reached. Until it has been started and has heard back, it cannot.
#pragma once

#include "engine/io/ReachabilityMonitor.h"

namespace zumbary {

class ConnectionTest final {
public:
    // `onAvailable` is called when the gateway first answers, and each time it comes back.
    void initialise(const std::string& gateway, Callback onAvailable);
    bool bConnectionAvailable() const { return m_monitor && m_monitor->available(); }
    // Asks at once, for a caller whose call has just failed.
    void recheck();

private:
    void statusChanged(bool available) const;

    Callback m_onAvailable;
    std::optional<ReachabilityMonitor> m_monitor;
};

} // namespace zumbary

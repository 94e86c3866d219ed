/*
 * Wraps an optional reachability monitor. An empty gateway creates none, so no connection is ever
 * reported and a recheck does nothing; losing the gateway calls nobody.
 */
#include "model/server/ConnectionTest.h"

namespace zumbary {

void ConnectionTest::initialise(const std::string& gateway, Callback onAvailable) {
    m_onAvailable = std::move(onAvailable);
    if (!gateway.empty())
        m_monitor.emplace(gateway, [this](bool available) { statusChanged(available); });
}

void ConnectionTest::recheck() {
    if (m_monitor)
        m_monitor->probe();
}

void ConnectionTest::statusChanged(bool available) const {
    if (available)
        m_onAvailable();
}

} // namespace zumbary

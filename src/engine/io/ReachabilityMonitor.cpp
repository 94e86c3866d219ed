/*
 * Probes an address with HEAD requests and tells the listener when it becomes reachable or stops
 * being so. Each answer sets the wait before the next probe.
 */
#include "engine/io/ReachabilityMonitor.h"

#include "engine/Engine.h"
#include "platform/Platform.h"

namespace zumbary {

namespace {

constexpr double PROBE_TIMEOUT = 10;
constexpr double INTERVAL_WHILE_UNAVAILABLE = 5;
constexpr double INTERVAL_WHILE_AVAILABLE = 30;

} // namespace

ReachabilityMonitor::ReachabilityMonitor(std::string address, std::function<void(bool)> onStatus)
    : m_address(std::move(address)), m_onStatus(std::move(onStatus)) {
    // With an empty address nothing is sent, so the listener is never called.
    if (!m_address.empty())
        probe();
}

void ReachabilityMonitor::probe() {
    // Any HTTP status counts as reachable, even 404; only 0 does not.
    Engine::get().platform().http().send(
        {.url = m_address, .method = HttpRequest::Method::Head, .timeoutSeconds = PROBE_TIMEOUT},
        m_owner.weak([this](const HttpResponse& response) { report(response.status != 0); }));
}

void ReachabilityMonitor::report(bool available) {
    m_nextProbe.start(available ? INTERVAL_WHILE_AVAILABLE : INTERVAL_WHILE_UNAVAILABLE);
    // `exchange` stores the new state and returns the old, so a repeated answer is not reported.
    if (std::exchange(m_available, available) != available)
        m_onStatus(available);
}

} // namespace zumbary

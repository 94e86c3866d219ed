// A clock that moves only when it is told to.
#pragma once

#include "platform/Clock.h"

#include <cmath>

namespace zumbary {

class VirtualClock final : public Clock {
public:
    // Noon, UTC, on 1 June 2026: far from a change of day.
    static constexpr std::int64_t DEFAULT_EPOCH_MS = 1'780'315'200'000;

    std::int64_t epochMs() const override { return m_startMs + std::llround(m_seconds * 1000); }
    int utcOffsetMinutes() const override { return m_utcOffsetMinutes; }
    double steadySeconds() const override { return m_seconds; }

    void advance(double seconds) { m_seconds += seconds; }
    // As when someone sets the date: no time passes.
    void setEpochMs(std::int64_t now) { m_startMs += now - epochMs(); }
    void setUtcOffsetMinutes(int minutes) { m_utcOffsetMinutes = minutes; }

private:
    std::int64_t m_startMs = DEFAULT_EPOCH_MS;
    double m_seconds = 0;
    int m_utcOffsetMinutes = 0;
};

} // namespace zumbary

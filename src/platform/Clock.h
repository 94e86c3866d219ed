// The only source of the time, so that a test or a playtest can set it.
#pragma once

#include <cstdint>

namespace zumbary {

class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since the Unix epoch.
    virtual std::int64_t epochMs() const = 0;
    // Local time less UTC, as it is now: 60 in Paris in winter, -300 in New York.
    virtual int utcOffsetMinutes() const = 0;
    // From an arbitrary start; unmoved when someone sets the date.
    virtual double steadySeconds() const = 0;
};

} // namespace zumbary

// The machine's own time.
#pragma once

#include "platform/Clock.h"

#include <chrono>
#include <ctime>

namespace zumbary {

class SystemClock final : public Clock {
public:
    std::int64_t epochMs() const override {
        return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
    }

    int utcOffsetMinutes() const override { return utcOffsetMinutesAt(epochMs()); }

    double steadySeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    // In the machine's time zone, as it is set now.
    static int utcOffsetMinutesAt(std::int64_t epochMs) {
        const std::time_t time = epochMs / 1000;
        std::tm local{};
        tzset();
        localtime_r(&time, &local);
        return static_cast<int>(local.tm_gmtoff / 60);
    }
};

} // namespace zumbary

// The analytics service. Nothing comes back from it.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace zumbary {

using AnalyticsValue = std::variant<int, double, bool, std::string>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

// Platform hands it out as a pointer that is null where the service is not supported, so test it
// before use.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void beginTracking(const std::string& apiKey) = 0;
    virtual void endTracking() = 0;
    virtual void setUser(const std::string& id) = 0;
    // A map holds each key once, so a parameter cannot be repeated.
    virtual void logEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

} // namespace zumbary

// The one class that calls the analytics service, on behalf of ZumbaryFlurry. On a device without the
// service, every operation does nothing.
#pragma once

#include "engine/Instance.h"
#include "platform/Analytics.h"

namespace zumbary {

class FlurrySystem final : public Instance<FlurrySystem> {
public:
    std::string flurryValue; // The API key, to be set before `initialise`.

    static void initialise() { restartSession(); }
    static void restartSession();
    static void endSession();
    static void setUser(const std::string& userID);
    static void logEvent(const std::string& name, const AnalyticsParameters& parameters);
};

} // namespace zumbary

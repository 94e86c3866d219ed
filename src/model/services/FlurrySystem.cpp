/*
 * Passes session, user and event calls on to the platform's analytics object, which is looked up
 * anew for each call and may be null.
 */
#include "model/services/FlurrySystem.h"

#include "model/ThePlatform.h"

namespace zumbary {

// Reads flurryValue on each start, so a changed key has no effect until the next one.
void FlurrySystem::restartSession() {
    if (Analytics* analytics = thePlatform().analytics())
        analytics->beginTracking(get().flurryValue);
}

void FlurrySystem::endSession() {
    if (Analytics* analytics = thePlatform().analytics())
        analytics->endTracking();
}

void FlurrySystem::setUser(const std::string& userID) {
    if (Analytics* analytics = thePlatform().analytics())
        analytics->setUser(userID);
}

void FlurrySystem::logEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (Analytics* analytics = thePlatform().analytics())
        analytics->logEvent(name, parameters);
}

} // namespace zumbary

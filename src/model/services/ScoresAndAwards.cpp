/*
 * Passes achievements and scores to the game service, provided there is one and the player is
 * signed in at that moment.
 */
#include "model/services/ScoresAndAwards.h"

#include "model/ThePlatform.h"

namespace zumbary {

void ScoresAndAwards::initialise() {
    get().m_service = thePlatform().gameService();
}

// The null test comes first, so the service is never asked before initialise has set it.
bool ScoresAndAwards::isLoggedIn() const {
    return online() && m_service->isSignedIn();
}

void ScoresAndAwards::signIn() {
    // The outcome is not kept: the service itself is asked before each call.
    if (get().online() && !get().isLoggedIn())
        get().m_service->signIn([](bool) {});
}

void ScoresAndAwards::awardAchievement(const Award& award) {
    if (get().isLoggedIn() && award.bComplete)
        get().m_service->unlockAchievement(award.sRef);
}

// A score given while signed out is dropped, not queued.
void ScoresAndAwards::setHighscore(double score, const std::string& leaderboardID) {
    if (get().isLoggedIn())
        get().m_service->submitScore(leaderboardID, score);
}

} // namespace zumbary

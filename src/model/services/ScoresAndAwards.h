// The Android game service, which gets the total score and achievements. Until `initialise`, which only
// the Android entry calls, and while the player is not signed in, every call does nothing.
#pragma once

#include "engine/Instance.h"

namespace zumbary {

class GameService;

class ScoresAndAwards final : public Instance<ScoresAndAwards> {
public:
    struct Award {
        bool bComplete = false;
        std::string sRef; // the achievement's googleRef
    };

    static void initialise();
    static void signIn();
    static void awardAchievement(const Award& award);
    static void setHighscore(double score, const std::string& leaderboardID);

private:
    bool online() const { return m_service != nullptr; }
    bool isLoggedIn() const;

    GameService* m_service = nullptr;
};

} // namespace zumbary

// The Android game service, which keeps a player's achievements and best score.
#pragma once

#include <functional>
#include <string>

namespace zumbary {

class GameService {
public:
    virtual ~GameService() = default;

    virtual bool isSignedIn() const = 0;
    virtual void signIn(std::function<void(bool succeeded)> done) = 0;
    virtual void unlockAchievement(const std::string& id) = 0;
    virtual void submitScore(const std::string& leaderboardId, double score) = 0;
};

} // namespace zumbary

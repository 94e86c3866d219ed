// Keeps an eye on the saved profile while a long playtest runs. Its operations throw std::runtime_error when the save
// is damaged, contradicts itself, or has lost something that it once held.
#pragma once

#include "model/profile/SaveData.h"
#include "playtest/driver/Playtest.h"

namespace zumbary {

class ProfileWatch final {
public:
    explicit ProfileWatch(Playtest& game) : m_game(game) {}

    // Looks at the save as it is on disk now.
    void check();
    // Quits and starts again, up to the moment at which the profile is loaded. It must be the one that was left.
    void restart(double secondsAway);
    // The same, but the game is killed and has no chance to save.
    void killAndRestart();

private:
    std::filesystem::path saveFile() const;
    void startAgain(double secondsAway);

    Playtest& m_game;
    SaveData m_lastSeen;
};

} // namespace zumbary

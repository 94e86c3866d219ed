// The dialog before every level: its number and objective, the leaderboard or, at a first attempt, the
// honey jar, the three power-up slots and Play. Opened from the map, Play changes to the game screen.
// Opened between levels (Constants::bJustRemove), closing it in any way lets the level begin.
#pragma once

#include "dialogs/Overlay.h"

namespace zumbary {

class LevelOverlay final : public Overlay {
public:
    void _buildOverlay(std::string_view ref) override;

    // Rebuilds the slots from the profile.
    void refreshElements();

private:
    void buildStep();
    void addObjective();
    void addLeaderboardOrJar();
    void addPowerUpsTitle();
    void addPlayButton();
    void openShop(int slot);
    void play();

    std::size_t iBuildCount = 0;
    Ref<Sprite> m_slots;
};

} // namespace zumbary

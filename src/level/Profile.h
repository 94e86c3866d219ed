// What a level asks of the player's profile again and again, in short.
#pragma once

#include "catalogue/Constants.h"
#include "model/profile/ZumbaryPlayer.h"

namespace zumbary {

inline ZumbaryPlayer& profile() {
    return ZumbaryPlayer::RetInstance();
}

inline bool ownsUpgrade(int upgrade) {
    return profile().GetPlayerSaveData().bUpgrades.at(upgrade);
}

inline bool wearsGear(int gear) {
    return profile().GetPlayerSaveData().bCustomGearActive.at(gear);
}

inline void award(DisplayObject& source, std::string_view achievement, int progress = 1) {
    profile().SetAchievementProgress(&source, achievement, progress);
}

} // namespace zumbary

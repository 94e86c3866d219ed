// The tuning values of the level file that hold for every level.
#pragma once

namespace zumbary {

struct GameData {
    double nLauncher_Swipe_Sensitivity = 4;
    double nClearedFlowerChance = 0.5; // kept for the file's sake: a colour that has left the board is never drawn
    double nPowerUpFreezeTime = 10;
    double nLaserGuideActiveTime = 15;
};

} // namespace zumbary

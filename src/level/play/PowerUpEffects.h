// What a tap on a power-up slot does: it spends one and starts its effect or, on an empty slot, opens the shop.
#pragma once

#include "level/LevelPart.h"

#include <bitset>

namespace zumbary {

class PowerUpEffects final : public LevelPart {
public:
    using LevelPart::LevelPart;

    // A power-up that could not be used just now stays in its slot.
    void takeSlot(int slot);

private:
    bool mayUse(int kind) const;
    void HandlePowerUps(int kind);
    void openShop(int slot);

    std::bitset<Constants::NUM_POWERUPS> m_PowerupsUsed; // In all levels of this visit.
};

} // namespace zumbary

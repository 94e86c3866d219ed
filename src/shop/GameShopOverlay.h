// The shop for what helps in a level. The ref that it is built with chooses one of three modes:
//  - OVERLAY_GAME_SHOP_POWERUP sells power-ups for the empty slot that was tapped during play;
//  - OVERLAY_GAME_SHOP_POWERUPLEVEL does the same above the pre-level dialog, and also shows the upgrades;
//  - OVERLAY_GAME_SHOP_EXTRATIMELASTCHANCE sells extra time when the bar has reached the flowers.
// One sale closes it. Extra time reaches the remove delegate as OverlayResult::extraSeconds; its offers take
// touches only once they have been up for half a second.
#pragma once

#include "shop/BasicShopOverlay.h"
#include "shop/Wardrobe.h"

namespace zumbary {

class GameShopOverlay final : public BasicShopOverlay {
public:
    void _buildOverlay(std::string_view ref) override;

private:
    void addPowerUpShop(bool withUpgrades);
    void addLastChance();

    void PurchasePowerUp(int offerIndex, OverlayGridItem& cell);
    void PurchaseExtraTime(int offerIndex);

    Wardrobe m_wardrobe;
};

} // namespace zumbary

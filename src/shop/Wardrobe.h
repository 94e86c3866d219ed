// Fills a shop's pages with what the player owns, and puts gear on and off when its cell is tapped. At most
// one outfit and one launcher are on at a time. Changes go into the profile and are kept by its next save.
// It must live as long as the pages that it has filled.
#pragma once

#include "shop/ShopPage.h"

namespace zumbary {

class Wardrobe final {
public:
    void showUpgrades(ShopPage& page);
    // Also gives Royalty to a player who has just earned it.
    void showCustomGear(ShopPage& page);

private:
    Owned<OverlayGridItem> makeGearCell(const ShopItem& item, int slot);
    void SelectCustomGear(const OverlayGridItem& cell);

    std::vector<OverlayGridItem*> m_gearCells;
};

} // namespace zumbary

// Vaviv I's Store, on the map: the player's upgrades and gear, and the place where gear is put on.
#pragma once

#include "shop/BasicShopOverlay.h"
#include "shop/Wardrobe.h"

namespace zumbary {

class ShopOverlay final : public BasicShopOverlay {
public:
    void _buildOverlay(std::string_view ref) override;

private:
    void AddTabs();

    Wardrobe m_wardrobe;
};

} // namespace zumbary

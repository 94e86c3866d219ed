#include "shop/ShopOverlay.h"

#include "catalogue/RunState.h"
#include "model/profile/ZumbaryPlayer.h"
#include "shop/ShopTabs.h"

namespace zumbary {

void ShopOverlay::_buildOverlay(std::string_view ref) {
    BasicShopOverlay::_buildOverlay(ref);
    addCoinDisplay();
    AddTabs();

    // Both are for owning what every player owns from the start, so they are earned by coming to look.
    for (const FixedText achievement : {AchievementRef::Upgraded, AchievementRef::Fancy_Dress})
        ZumbaryPlayer::RetInstance().SetAchievementProgress(Constants::achievementEventDispatcher, achievement, 1);
}

void ShopOverlay::AddTabs() {
    ShopTabs& tabs = add<ShopTabs>(frameRect());
    ShopPage& upgrades = tabs.addTab(ShopTabs::UPGRADES);
    m_wardrobe.showUpgrades(upgrades);
    upgrades.addKeeper(TextLibrary::VAVIVI_MESSAGE_UPGRADEALLBOUGHT);

    ShopPage& gear = tabs.addTab(ShopTabs::CUSTOM_GEAR);
    m_wardrobe.showCustomGear(gear);
    gear.addKeeper(TextLibrary::VAVIVI_MESSAGE_CUSTOMISE);
}

} // namespace zumbary

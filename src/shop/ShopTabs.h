// A shop's row of tabs and their pages, which fill a dialog's frame below its title. One page shows at a
// time, at first the one that was added first.
#pragma once

#include "shop/ShopPage.h"

namespace zumbary {

class ShopTabs final : public Sprite {
public:
    // The stems of the tabs' picture names, which are also their display names.
    static constexpr std::string_view POWER_UPS = "Powerups";
    static constexpr std::string_view UPGRADES = "Upgrades";
    static constexpr std::string_view CUSTOM_GEAR = "Customgear";

    explicit ShopTabs(const Rect& frame);

    ShopPage& addTab(std::string_view stem);
    void disableTabs();

private:
    struct Tab {
        Button& button;
        ShopPage& page;
    };

    void SelectTab(const Button& chosen);

    Rect m_window;
    std::vector<Tab> m_tabs;
};

} // namespace zumbary

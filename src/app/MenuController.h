// The screen controller. It owns the current screen and the dialog slot above it, loads and switches
// screens behind the loading banner, and passes on what happens to the app: activation and the keys.
// Screens and dialogs reach it through the events of ui/Requests.h.
#pragma once

#include "app/AccountLinker.h"
#include "app/DialogSlot.h"
#include "app/MapNews.h"
#include "ui/BasicMenu.h"

namespace zumbary {

class MenuController final : public Sprite {
public:
    MenuController();

    // Null from the moment a screen is left until the next one has been built.
    BasicMenu* screen() const { return m_changing ? nullptr : currentMenu.get(); }
    bool isOn(std::string_view menuRef) const { return screen() && screen()->name() == menuRef; }
    Overlay* overlay() const { return m_OverlayContainer.overlay(); }

    void _loadMenu(const std::string& menuRef);
    // Frees the slot, and then does what has been waiting for that.
    void clearOverlay();

    void _activateGame();
    void _deactivateGame();
    void menuPressed();
    // Answers whether the app is to be left.
    bool backPressed();

private:
    void listen();

    // The steps of a change of screen, in order.
    void swapMenu(const std::string& menuRef);
    void leaveMenu(const std::string& nextRef);
    void removeCurrentMenu(const std::string& nextRef);
    void _unloadMenu();
    void buildMenu(const std::string& menuRef);
    void revealMenu();
    bool offerDailyReward();
    void showNextMenu();
    void greetPlayer();
    void hideLoadingBanner();

    void navigateToLink(std::string_view link);

    Sprite& menuContainer;
    DialogSlot& m_OverlayContainer;
    Ref<BasicMenu> currentMenu;
    AccountLinker m_linker{*this};
    MapNews m_news{*this};
    Poll m_nextStep{*this};
    Poll m_assets;
    Poll m_bannerHiding{*this};
    bool m_changing = false;
    bool m_shown = false;
    bool m_bGameActive;
};

} // namespace zumbary

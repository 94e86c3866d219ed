/*
 * Runs a change of screen as a chain of waits, in which each step starts the next, from leaveMenu
 * through _loadMenu and buildMenu to showNextMenu. While m_changing is set, screen() is null, so a
 * second change and the keys are ignored. A closing dialog ends in clearOverlay, which may start
 * updates, an invitation or a rebuild. m_bGameActive carries the app's state over to screens and
 * sound that are loaded while it is in the background.
 */
#include "app/MenuController.h"

#include "app/Factories.h"
#include "catalogue/Constants.h"
#include "dialogs/LevelOverlay.h"
#include "engine/Engine.h"
#include "model/levels/LevelData.h"
#include "model/profile/DailyCheck.h"
#include "model/profile/ZumbaryPlayer.h"
#include "model/server/ServerQuery.h"
#include "model/server/ZumbaryMessageManager.h"
#include "model/services/FacebookConnection.h"
#include "ui/Advert.h"
#include "ui/AudioManager.h"
#include "ui/ExternalAssets.h"
#include "ui/LoadingBanner.h"
#include "ui/Requests.h"

namespace zumbary {
namespace {

constexpr double UNLOAD_DELAY = 0.2;
constexpr double LOAD_DELAY = 0.3; // So that only one screen's sheets are in memory at a time.
constexpr double BUILD_DELAY = 0.5;
constexpr double BUILD_RETRY = 1;

bool everythingLoaded() {
    return ExternalAssets::ready() && AudioManager::RetInstance().IsLoadingComplete() &&
           LevelData::RetInstance().IsLoadingComplete();
}

void silence() {
    AudioManager::RetInstance().SetEffectsEnabled(false);
    AudioManager::RetInstance().SetMusicEnabled(false);
}

void clickOnButton(const Touch& touch) {
    const auto* button = dynamic_cast<const Button*>(touch.target);
    if (touch.phase == TouchPhase::Began && button && button->enabled())
        playSound("MenuClick");
}

} // namespace

MenuController::MenuController()
    : menuContainer(add<Sprite>()),
      m_OverlayContainer(add<DialogSlot>(makeOverlay, [this] { clearOverlay(); })),
      m_assets(*this, BUILD_RETRY),
      m_bGameActive(Engine::get().active()) {
    listen();
}

void MenuController::listen() {
    addEventListener(Constants::EVENT_CHANGE_MENU, *this, [this](Event& event) {
        event.stopPropagation();
        swapMenu(event.get<std::string>());
    });
    addEventListener(Constants::EVENT_CREATE_OVERLAY, *this, [this](Event& event) {
        event.stopPropagation();
        m_OverlayContainer.createOverlay(event.get<OverlayRequest>());
    });
    addEventListener(Constants::EVENT_LINK_FACEBOOK, *this, [this](Event&) { m_linker.linkFacebook(); });
    addEventListener(Constants::EVENT_NAVIGATE_TO, *this,
                     [this](Event& event) { navigateToLink(event.get<std::string>()); });
    addTouchListener(*this, clickOnButton);
}

void MenuController::swapMenu(const std::string& menuRef) {
    m_news.stopUpdating();
    // A request for the current screen is dropped here; clearOverlay calls leaveMenu directly when
    // it wants the same screen built anew.
    if (!isOn(menuRef))
        leaveMenu(menuRef);
}

void MenuController::leaveMenu(const std::string& nextRef) {
    if (!screen())
        return;
    // From here screen() is null, so the steps below use currentMenu itself, which stays until
    // _unloadMenu.
    m_changing = true;
    // A wait left from the last change could otherwise hide the banner as soon as the next screen
    // is ready, before showNextMenu has run.
    m_bannerHiding.cancel();
    if (std::exchange(m_shown, false))
        currentMenu->hideMenu();
    ServerQuery::sendLatestQueries();
    Constants::loadingBanner().show();
    // nextRef is copied into each step, since clearOverlay passes the name of the very screen that
    // is gone before _loadMenu runs.
    m_nextStep.startAfter(
        UNLOAD_DELAY, [this] { return currentMenu->ready(); }, [this, nextRef] { removeCurrentMenu(nextRef); });
}

void MenuController::removeCurrentMenu(const std::string& nextRef) {
    _unloadMenu();
    delayedCall(*this, LOAD_DELAY, [this, nextRef] { _loadMenu(nextRef); });
}

void MenuController::_unloadMenu() {
    // A dialog that is still open belongs to this screen, and may draw from its sheets.
    m_OverlayContainer.discard();
    // The screen goes before its sheets are cleared, as it may draw from them until then.
    currentMenu->destroy();
    menuContainer.removeChildren();
    ExternalAssets::clearData();
}

void MenuController::_loadMenu(const std::string& menuRef) {
    ZumbaryPlayer::RetInstance().LoadGameData();
    AudioManager::RetInstance().LoadAudio();
    // The app may be in the background by now, so the sound is turned off until _activateGame
    // applies the player's options.
    if (!m_bGameActive)
        silence();
    ExternalAssets::loadData(menuRef);
    LevelData::RetInstance().LoadData();
    ZumbaryMessageManager::setEventInstance(*this);
    if (ZumbaryPlayer::RetInstance().isLinked() && FacebookConnection::isSupported())
        m_linker.checkForFacebookFriends();
    m_assets.startAfter(BUILD_DELAY, everythingLoaded, [this, menuRef] { buildMenu(menuRef); });
}

void MenuController::buildMenu(const std::string& menuRef) {
    Owned<BasicMenu> menu = getMenuFromRef(menuRef);
    // A screen built in the background has missed the call that _deactivateGame makes, so it gets
    // it here, before it joins the display tree.
    if (!m_bGameActive)
        menu->DeactivateMenu();
    currentMenu = menuContainer.addChild(std::move(menu));
    // screen() answers again from here, though the banner still covers the new screen; that is why
    // the key handlers also test the banner.
    m_changing = false;
    m_nextStep.start([] { return Constants::bannerReady; }, [this] { revealMenu(); });
}

void MenuController::revealMenu() {
    if (offerDailyReward())
        hideLoadingBanner();
    else
        showNextMenu();
}

// The reward is offered over the map before that is shown; the banner comes back as it closes.
bool MenuController::offerDailyReward() {
    // The exchange comes last, so that a level or an unfinished tutorial does not use up the
    // offer.
    if (!isOn(Constants::MENU_MAP) || !ZumbaryPlayer::RetInstance().GetTutorialCompleted() ||
        std::exchange(Constants::dailyRewardDisplayed, true))
        return false;
    // If no reward is due or the slot is taken, false sends revealMenu straight on to
    // showNextMenu. Otherwise the dialog's remove delegate has to make that call, or the map is
    // not shown.
    return DailyCheck::checkLogin() > 0 &&
           m_OverlayContainer.createOverlay({Constants::OVERLAY_DAILYREWARD, {*this, [this] { showNextMenu(); }}});
}

void MenuController::showNextMenu() {
    m_nextStep.start([] { return !ServerQuery::state().queriesInProcess; },
                     [this] {
                         greetPlayer();
                         // leaveMenu calls hideMenu just when this is set, so a screen left before
                         // it was shown is not told to hide.
                         m_shown = true;
                         currentMenu->showMenu();
                         hideLoadingBanner();
                     });
}

void MenuController::greetPlayer() {
    if (std::exchange(Constants::CURRENT_VERSION_DISPLAYED, true)) {
        if (isOn(Constants::MENU_MAP))
            m_news.laterArrival();
    } else if (Constants::initialFBLogin && !ZumbaryPlayer::RetInstance().isLinked()) {
        // initialFBLogin stays set during the attempt, and AccountLinker clears it at the end.
        m_linker.linkFacebook();
    } else {
        Constants::initialFBLogin = false;
        m_news.firstArrival();
    }
}

void MenuController::hideLoadingBanner() {
    LoadingBanner& banner = Constants::loadingBanner();
    m_bannerHiding.start([this, &banner] { return screen() && screen()->ready() && banner.advert().ready(); },
                         [&banner] { banner.hide(); });
}

void MenuController::clearOverlay() {
    // Both values are taken before the dialog goes: once overlay() is null the cast finds nothing,
    // and closing even a LevelOverlay would count as a level under way.
    const bool linked = ZumbaryPlayer::RetInstance().isLinked();
    // Rebuilding would throw away a level that is being played, or whose results are still to be stored.
    const bool levelUnderWay = isOn(Constants::MENU_GAME) && !dynamic_cast<const LevelOverlay*>(overlay());
    if (m_OverlayContainer.discard()) {
        if (linked)
            m_news.updateServerInfo();
        else
            m_news.updateMessages();
    }

    // This flag and the retrieved details are both cleared whatever follows, so an invitation
    // passed over for a rebuild, or a rebuild passed over for a level, is not made up for at the
    // next closing.
    const bool invite = std::exchange(Constants::showInviteOverlay, false);
    if (std::exchange(ServerQuery::state().retrievedAccountDetails, std::nullopt) && !levelUnderWay) {
        // The screen shows progress that is out of date.
        m_news.stopUpdating();
        if (screen())
            leaveMenu(screen()->name());
    } else if (invite && linked) {
        requestOverlay(*this, {Constants::OVERLAY_INVITE});
    }
}

// The shop draws from the map's sheets.
void MenuController::navigateToLink(std::string_view link) {
    if (link == Constants::NAVIGATE_LINK_SHOP && isOn(Constants::MENU_MAP))
        requestOverlay(*this, {Constants::OVERLAY_SHOP});
}

void MenuController::_activateGame() {
    m_bGameActive = true;
    AudioManager::RetInstance().applyOptions();
    if (screen() && screen()->ActivateMenu() == Constants::MENU_MAP && ZumbaryPlayer::RetInstance().isLinked())
        m_news.updateServerInfo();
    Constants::loadingBanner().advert().displayFinished();
    // A level that paused behind the banner holds the wait for its hiding too, so that starts afresh.
    if (m_bannerHiding.waiting())
        hideLoadingBanner();
}

void MenuController::_deactivateGame() {
    m_bGameActive = false;
    // A mobile system may end a background app without notice, so the profile is saved now.
    ZumbaryPlayer::RetInstance().saveNow();
    silence();
    if (screen())
        screen()->DeactivateMenu();
}

// Neither key opens or closes a dialog behind the loading banner, where the player could not see it.
void MenuController::menuPressed() {
    if (!screen() || overlay() || Constants::loadingBanner().visible())
        return;
    if (isOn(Constants::MENU_GAME))
        screen()->DeactivateMenu();
    else
        requestOverlay(*this, {Constants::OVERLAY_OPTIONS});
}

bool MenuController::backPressed() {
    // Off the level screen the app is left, with or without a dialog open, except during a change
    // of screen, when the key does nothing.
    if (!isOn(Constants::MENU_GAME))
        return screen() != nullptr;
    if (Constants::loadingBanner().visible())
        return false;

    // With no dialog, or in the tutorial, the key deactivates the level as the app's going to the
    // background does. From the pause dialog it leads to the map, and another dialog is simply
    // closed.
    if (!overlay() || !ZumbaryPlayer::RetInstance().GetTutorialCompleted())
        screen()->DeactivateMenu();
    else if (m_OverlayContainer.holdsPauseDialog())
        overlay()->leaveFor(Constants::MENU_MAP);
    else
        overlay()->_removeOverlay();
    return false;
}

} // namespace zumbary

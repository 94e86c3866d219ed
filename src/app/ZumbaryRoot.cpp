/*
 * Sits between the stage, the screen controller and the pop-ups, and turns events into calls on
 * them. Once on the stage it subscribes to activation, keys and pop-up requests, and only then
 * loads the map. Requests bubble up to it from the tree below; the pop-ups that answer them are
 * built on first use and kept in their slots, while the in-level shop is made anew for each
 * request. In live builds achievements take another way, through a sprite off the stage that
 * `Constants` points to.
 */
#include "app/ZumbaryRoot.h"

#include "app/Factories.h"
#include "app/MenuController.h"
#include "catalogue/Constants.h"
#include "dialogs/HoldingOverlay.h"
#include "dialogs/MessageOverlay.h"
#include "dialogs/PromoOverlay.h"
#include "dialogs/YesNoOverlay.h"
#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "model/profile/SaveData.h"
#include "model/server/ZumbaryMessageManager.h"
#include "model/services/ScoresAndAwards.h"
#include "model/services/ZumbaryFlurry.h"
#include "platform/Platform.h"
#include "ui/Requests.h"

namespace zumbary {
namespace {

// A ref that the achievement table lacks is dropped without a report to the service.
void awardAchievement(const AchievementsSaveData& progress) {
    if (const AchievementInfo* info = Constants::findAchievement(progress.sRef))
        ScoresAndAwards::awardAchievement({progress.bComplete, info->googleRef});
}

} // namespace

ZumbaryRoot::ZumbaryRoot() : pcMenuController(add<MenuController>()) {}

void ZumbaryRoot::onAddedToStage() {
    listenToApplication();
    listenForPopUps();
    if (Constants::DEPLOY_LIVE)
        listenForGameService();
    // The first screen comes last, so that the listeners above already hear whatever it sends
    // while loading.
    pcMenuController._loadMenu(Constants::MENU_MAP);
}

void ZumbaryRoot::onDispose() {
    // The dispatcher belongs to this root and dies with it, so the shared raw pointer must not
    // outlast it.
    Constants::achievementEventDispatcher = nullptr;
}

void ZumbaryRoot::listenToApplication() {
    Stage& stage = Engine::get().stage();
    stage.addEventListener(Event::ACTIVATE, *this, [this](Event&) {
        pcMenuController._activateGame();
        ZumbaryFlurry::restartSession();
    });
    stage.addEventListener(Event::DEACTIVATE, *this, [this](Event&) {
        pcMenuController._deactivateGame();
        ZumbaryFlurry::endSession();
    });
    stage.addEventListener(Event::KEY_DOWN, *this, [this](Event& event) { onKeyPress(event.get<Key>()); });
}

void ZumbaryRoot::onKeyPress(Key key) {
    if (key == Key::Menu)
        return pcMenuController.menuPressed();

    // Closing the dialog under a pop-up would start a level that the player cannot see.
    Overlay* popUp = topmostPopUp();
    // With a pop-up over a dialog on the game screen, the pop-up takes the press. One without a
    // close button swallows it, and nothing beneath reacts.
    if (popUp && pcMenuController.overlay() && pcMenuController.isOn(Constants::MENU_GAME)) {
        if (popUp->hasCloseButton())
            popUp->_removeOverlay();
    } else if (pcMenuController.backPressed()) {
        Engine::get().platform().quit();
    }
}

// Later children lie higher, so the search runs from the last to the first and passes over hidden
// ones. The in-level shop is found too, as it is a child like the others.
Overlay* ZumbaryRoot::topmostPopUp() {
    for (int index = numChildren() - 1; index >= 0; --index)
        if (auto* popUp = dynamic_cast<Overlay*>(&childAt(index)); popUp && popUp->visible())
            return popUp;
    return nullptr;
}

// Builds a pop-up when it is first needed, and puts it above the others.
template <class PopUp>
PopUp& ZumbaryRoot::raise(Ref<PopUp>& popUp) {
    if (!popUp) {
        popUp = add<PopUp>();
        popUp->_buildOverlay("");
    }
    popUp->bringToFront();
    return *popUp;
}

void ZumbaryRoot::listenForPopUps() {
    // `show` is captured by value because the listener outlives this call.
    const auto onText = [this](std::string_view type, auto show) {
        addEventListener(type, *this, [show](Event& event) { show(event.get<std::string>()); });
    };

    // Text and banner share one pop-up, as do the plain question and the server's, so a later
    // request reuses the pop-up of an earlier one.
    onText(Constants::EVENT_SHOW_MESSAGE, [this](const std::string& text) { raise(message).setMessage(text); });
    onText(Constants::EVENT_SHOW_BANNER, [this](const std::string& address) { raise(message).setBanner(address); });
    onText(Constants::EVENT_SHOW_QUESTION, [this](const std::string& text) { raise(question).setMessage(text); });
    onText(Constants::EVENT_SHOW_HOLDING, [this](const std::string& text) {
        raise(holding).setMessage(text);
        // A further request while the limit runs changes the text but gains no time: the limit
        // still counts from the first request.
        if (!m_holdingLimit.pending())
            m_holdingLimit.start(HOLDING_TIME_LIMIT);
    });
    addEventListener(Constants::EVENT_SHOW_SERVERQUESTION, *this, [this](Event& event) {
        // The event carries only a message id. If no details are found for it, no pop-up is built
        // or raised.
        if (const auto* details = ZumbaryMessageManager::getMessageDetails<YesNoMessage>(event.get<int>()))
            raise(question).setMessage(details->message, details->yesText, details->noText);
    });
    addEventListener(Constants::EVENT_SHOW_PROMO, *this, [this](Event& event) {
        if (const auto* details = ZumbaryMessageManager::getMessageDetails<PromoMessage>(event.get<int>()))
            raise(promo).setDetails(*details);
    });
    addEventListener(Constants::EVENT_HIDE_HOLDING, *this, [this](Event&) { hideHolding(); });
    addEventListener(Constants::EVENT_SHOW_LEVELPOWERUPSHOP, *this, [this](Event& event) {
        event.stopPropagation();
        showLevelPowerUpShop(event.get<OverlayRequest>(), event.target);
    });
}

void ZumbaryRoot::hideHolding() {
    // Without the cancel, a limit left over from this wait could close the next one early.
    m_holdingLimit.cancel();
    if (holding)
        holding->_removeOverlay();
}

// It is the in-level shop in another mode, and lies outside the slot, which the pre-level dialog keeps.
void ZumbaryRoot::showLevelPowerUpShop(const OverlayRequest& request, const Owner& dialog) {
    // Two fingers can press two slots at once.
    if (m_powerUpShop)
        return;
    Overlay& shop = addChild(makeOverlay(Constants::OVERLAY_GAME_SHOP_POWERUP));
    m_powerUpShop = shop;
    // The shop is made under the ordinary power-up ref but built under the level ref, which sets
    // the mode.
    shop._buildOverlay(Constants::OVERLAY_GAME_SHOP_POWERUPLEVEL);
    shop.SetRemoveDelegate(request.removeDelegate);
    shop._showOverlay();
    // A second finger may close that dialog. The level would then begin under the shop, and a
    // pause would hold the shop's closing for good.
    Engine::get().stage().animate(shop, [&shop, dialog = dialog.life()](double) {
        // The captured life token can still be asked once the dialog is gone, which a reference to
        // the dialog could not.
        if (!dialog.alive())
            shop.dispose();
    });
}

void ZumbaryRoot::listenForGameService() {
    m_achievementDispatcher = make<Sprite>();
    // Senders reach the dispatcher through this pointer, with no need of the root or of a place in
    // the tree.
    Constants::achievementEventDispatcher = m_achievementDispatcher.get();
    m_achievementDispatcher->addEventListener(Constants::EVENT_ACHIEVEMENT_AWARDED, *this, [](Event& event) {
        awardAchievement(event.get<AchievementsSaveData>());
    });
    pcMenuController.addEventListener(Constants::EVENT_SEND_TOTALSCORE, *this, [](Event& event) {
        event.stopPropagation();
        ScoresAndAwards::setHighscore(event.get<int>(), Constants::isAndroid
                                                            ? Constants::LEADERBOARD_REFERENCE_CLASSIC_ANDROID
                                                            : Constants::LEADERBOARD_REFERENCE_CLASSIC_IOS);
    });
}

} // namespace zumbary

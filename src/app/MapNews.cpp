/*
 * Chooses at most one thing to tell the player on arrival, then keeps the map current through a
 * timer that updateMessages sets again on each run. A pending ceremony or, on the first arrival,
 * an unfinished tutorial holds the news back. stopUpdating breaks the chain until updateServerInfo
 * or updateMessages is called again.
 */
#include "app/MapNews.h"

#include "app/MenuController.h"
#include "catalogue/Constants.h"
#include "engine/Engine.h"
#include "model/profile/ZumbaryPlayer.h"
#include "model/server/ServerQuery.h"
#include "model/server/ZumbaryMessageManager.h"
#include "model/services/RateMyApp.h"
#include "platform/Platform.h"
#include "ui/Requests.h"

namespace zumbary {
namespace {

constexpr double GIFTS_DELAY = 1;
constexpr double FIRST_REFRESH_DELAY = 2;
constexpr double REFRESH_INTERVAL = 3;
constexpr double NO_SCREEN_RETRY = 0.5;

bool ceremonyPending() {
    const ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    return player.GetIslandCompleteCeremony() || player.GetIslandLockedCeremony();
}

// Days turn at midnight UTC.
bool pastFirstDay() {
    // Whole days are compared, not hours elapsed: a first login at 23:59 and a visit at 00:01 fall
    // on different days.
    const auto day = [](double milliseconds) { return std::floor(milliseconds / 86'400'000); };
    const auto now = static_cast<double>(Engine::get().platform().clock().epochMs());
    return day(now) > day(ZumbaryPlayer::RetInstance().firstTimeLogin);
}

} // namespace

MapNews::MapNews(MenuController& controller)
    : m_controller(controller),
      m_versionAnswer(controller),
      recheckMessages(controller, [this] { updateMessages(); }) {}

void MapNews::firstArrival() {
    if (!ZumbaryPlayer::RetInstance().GetTutorialCompleted() || ceremonyPending())
        return;
    if (Constants::CURRENT_VERSION_INSTALLED >= Constants::CURRENT_VERSION_LATEST) {
        checkShowMessage();
        return;
    }
    showQuestion(m_controller, Constants::CURRENT_VERSION_MESSAGE);
    m_versionAnswer.start(questionAnswered, [] {
        if (questionConfirmed())
            RateMyApp::OpenRatePage();
    });
}

void MapNews::laterArrival() {
    if (!ceremonyPending())
        checkShowMessage();
    updateServerInfo();
}

void MapNews::checkShowMessage() {
    // Here -1 stands for no message, and on the first day the manager is not even asked. The
    // invitation flag below is taken after the test for a link, so an unlinked player does not use
    // it up.
    const int message = pastFirstDay() ? ZumbaryMessageManager::getNextMessage() : -1;
    if (message != -1)
        ZumbaryMessageManager::showMessage(message);
    else if (ZumbaryPlayer::RetInstance().isLinked() && std::exchange(showInviteFriends, false))
        requestOverlay(m_controller, {Constants::OVERLAY_INVITE});
}

void MapNews::updateServerInfo() {
    ServerQuery::sendGetFriendProgress();
    // The id is copied now, so the gifts are asked for with the id of this moment even if the
    // profile changes within the second.
    delayedCall(m_controller, GIFTS_DELAY, [id = ZumbaryPlayer::RetInstance().GetPlayerSaveData().sFacebookID] {
        ServerQuery::sendGetUserGifts(id);
    });
    recheckMessages.start(FIRST_REFRESH_DELAY);
}

void MapNews::updateMessages() {
    BasicMenu* screen = m_controller.screen();
    // Set before the early return, so the chain goes on without a screen, just at a shorter
    // interval. The call of clearOverlay below may stop it again for a rebuild.
    recheckMessages.start(screen ? REFRESH_INTERVAL : NO_SCREEN_RETRY);
    if (!screen)
        return;
    screen->updateCoins();
    screen->updateMessages(static_cast<int>(ZumbaryPlayer::RetInstance().getCurrentGifts().size()));
    // An account may arrive after the dialog that asked for it has closed, with no closing left to rebuild the map.
    if (ServerQuery::state().retrievedAccountDetails && screen->name() == Constants::MENU_MAP &&
        !m_controller.overlay())
        m_controller.clearOverlay();
}

} // namespace zumbary

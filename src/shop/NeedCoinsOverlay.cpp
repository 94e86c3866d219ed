/*
 * Shows a pile of coins with an asking button below it, and turns the friends chosen through
 * m_request into a coin request. The press only starts that exchange; send() runs later as its
 * callback, reports the friends to analytics, passes them to the server and closes the dialog.
 */
#include "shop/NeedCoinsOverlay.h"

#include "model/profile/ZumbaryPlayer.h"
#include "model/server/ServerQuery.h"
#include "model/services/ZumbaryFlurry.h"
#include "ui/FBIncentive.h"
#include "ui/Pictures.h"

namespace zumbary {
namespace {

// Shares of the frame.
constexpr double LINE_TOP = 0.12;
constexpr double LINE_WIDTH = 0.6;
constexpr double LINE_HEIGHT = 0.2;
constexpr double BUTTON_TOP = 0.76;
constexpr double PILE_MIDDLE = 0.5;

constexpr double RAYS_WIDTH = 1080;
constexpr double BUTTON_SCALE = 1.25; // For its long label.

} // namespace

void NeedCoinsOverlay::_buildOverlay(std::string_view ref) {
    BasicShopOverlay::_buildOverlay(ref);
    addCoinDisplay();

    addText(*this, frameBox(LINE_WIDTH, LINE_TOP, LINE_HEIGHT), TextLibrary::NEEDCOINS_OVERLAY_TEXT, whiteText(60));
    // Shares its centre with the pile and is added first, so that the pile is drawn over the rays.
    addSunburst(*this, framePoint(0.5, PILE_MIDDLE), RAYS_WIDTH);
    addCentred(*this, popupTexture("BonusCoinpile"), framePoint(0.5, PILE_MIDDLE));

    FBIncentive& ask = add<FBIncentive>(TextLibrary::FACEBOOK_ASK);
    ask.setScale(BUTTON_SCALE);
    placeAt(ask, framePoint(0.5, BUTTON_TOP), 0.5, 0);
    onPress(ask, [this] { m_request.ask(); });
}

void NeedCoinsOverlay::send(const std::vector<std::string>& friends) {
    // Analytics gets one event for each friend, but the server gets the whole list in one call:
    // three friends make three events and one request.
    for (const std::string& id : friends)
        ZumbaryFlurry::requestCoins(id);
    const PlayerSaveData& me = ZumbaryPlayer::RetInstance().GetPlayerSaveData();
    ServerQuery::sendFriendCoinRequest(me.sFacebookID, me.sPlayerName, friends);
    _removeOverlay();
}

} // namespace zumbary

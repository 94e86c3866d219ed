#include "shop/NeedCoinsOverlay.h"

#include "model/profile/ZumbaryPlayer.h"
#include "model/server/ServerQuery.h"
#include "model/services/ZumbaryFlurry.h"
#include "ui/FBIncentive.h"
#include "ui/Pictures.h"

namespace zumbary {
namespace {

// Shares of the frame.
constexpr double LINE_TOP = 0.2;
constexpr double LINE_WIDTH = 0.6;
constexpr double LINE_HEIGHT = 0.2;
constexpr double BUTTON_TOP = 0.5;
constexpr double PILE_MIDDLE = 0.78;

} // namespace

void NeedCoinsOverlay::_buildOverlay(std::string_view ref) {
    BasicShopOverlay::_buildOverlay(ref);
    addCoinDisplay();

    addText(*this, frameBox(LINE_WIDTH, LINE_TOP, LINE_HEIGHT), TextLibrary::NEEDCOINS_OVERLAY_TEXT, whiteText(60));
    addCentred(*this, popupTexture("BonusCoinpile"), framePoint(0.5, PILE_MIDDLE));

    FBIncentive& ask = add<FBIncentive>(TextLibrary::FACEBOOK_ASK);
    placeAt(ask, framePoint(0.5, BUTTON_TOP), 0.5, 0);
    onPress(ask, [this] { m_request.ask(); });
}

void NeedCoinsOverlay::send(const std::vector<std::string>& friends) {
    for (const std::string& id : friends)
        ZumbaryFlurry::requestCoins(id);
    const PlayerSaveData& me = ZumbaryPlayer::RetInstance().GetPlayerSaveData();
    ServerQuery::sendFriendCoinRequest(me.sFacebookID, me.sPlayerName, friends);
    _removeOverlay();
}

} // namespace zumbary

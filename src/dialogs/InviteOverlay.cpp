/*
 * Lays out the invitation text, a pile of coins on a sunburst, a character and one button.
 * Pressing the button opens the friends request with texts made from the player's name, and the
 * answer is reported to the analytics.
 */
#include "dialogs/InviteOverlay.h"

#include "catalogue/TextLibrary.h"
#include "model/profile/ZumbaryPlayer.h"
#include "model/services/FacebookConnection.h"
#include "model/services/ZumbaryFlurry.h"
#include "ui/FBIncentive.h"
#include "ui/Pictures.h"

namespace zumbary {
namespace {

// Shares of the frame's width and height.
constexpr double TEXT_Y = 0.12;
constexpr Point COINS_CENTRE{0.46, 0.5};
constexpr Point RUDU_CENTRE{0.76, 0.45};
constexpr double BUTTON_Y = 0.8;

constexpr double RAYS_WIDTH = 1000;

// The name is read at each press and put before both texts with a space. The callback ignores what
// the answer holds and only reports that it came.
void invite() {
    const std::string& name = ZumbaryPlayer::RetInstance().GetPlayerSaveData().sPlayerName;
    FacebookConnection::inviteFriends(name + " " + TextLibrary::INVITE_OVERLAY_FB_TITLE,
                                      name + " " + TextLibrary::INVITE_OVERLAY_FB_MESSAGE,
                                      [](const auto&) { ZumbaryFlurry::friendsInvited(); });
}

} // namespace

void InviteOverlay::_buildOverlay(std::string_view ref) {
    Overlay::_buildOverlay(ref);
    addText(*this, frameBox(0.7, TEXT_Y, 0.2), TextLibrary::INVITE_OVERLAY_TEXT, whiteText(60));
    // Added before the coins so that it lies behind them; both share one centre.
    addSunburst(*this, framePoint(COINS_CENTRE.x, COINS_CENTRE.y), RAYS_WIDTH);
    addCentred(*this, popupTexture("BonusCoinpile"), framePoint(COINS_CENTRE.x, COINS_CENTRE.y));
    addCentred(*this, popupTexture("Flagbuzz"), framePoint(RUDU_CENTRE.x, RUDU_CENTRE.y));

    Button& button = add<FBIncentive>(TextLibrary::FACEBOOK_INVITE);
    placeAt(button, framePoint(0.5, BUTTON_Y));
    onPress(button, invite);
}

} // namespace zumbary

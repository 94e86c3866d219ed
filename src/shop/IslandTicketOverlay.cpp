/*
 * Shows a honey jar marked with the player's target, between a line of text and two buttons, and
 * turns the chosen friends into a honey request. The asking button starts m_request, which later
 * calls send() with the friends who were picked; send() passes them to the server and closes the
 * dialog. The refusal button closes it at once.
 */
#include "shop/IslandTicketOverlay.h"

#include "model/profile/ZumbaryPlayer.h"
#include "model/server/ServerQuery.h"
#include "ui/FBIncentive.h"
#include "ui/HoneyJar.h"
#include "ui/Pictures.h"
#include "ui/RedButton.h"

namespace zumbary {
namespace {

// Shares of the frame.
constexpr double LINE_TOP = 0.08;
constexpr double LINE_WIDTH = 0.86;
constexpr double LINE_HEIGHT = 0.2;
constexpr double JAR_MIDDLE = 0.45;
constexpr double REFUSAL_TOP = 0.68;
constexpr double ASK_TOP = 0.8;

constexpr double JAR_SCALE = 1.25;
constexpr double RAYS_WIDTH = 900;
constexpr double ASK_SCALE = 1.3; // For its long label.

} // namespace

void IslandTicketOverlay::_buildOverlay(std::string_view ref) {
    Overlay::_buildOverlay(ref);

    addText(*this, frameBox(LINE_WIDTH, LINE_TOP, LINE_HEIGHT), TextLibrary::ISLANDTICKET_OVERLAY_TEXT, whiteText(60));

    addSunburst(*this, framePoint(0.5, JAR_MIDDLE), RAYS_WIDTH);
    HoneyJar& jar = add<HoneyJar>();
    jar.setScale(JAR_SCALE);
    placeAt(jar, framePoint(0.5, JAR_MIDDLE));
    // The marker comes from the profile's progression target, so it follows the player and is not
    // fixed by this dialog.
    jar.SetTargetMarker(ZumbaryPlayer::RetInstance().progressionHoneyTarget());
    jar.LoadGlobalHoney();

    RedButton& noThanks = add<RedButton>(TextLibrary::BUTTON_TITLE_NOTHANKS);
    placeAt(noThanks, framePoint(0.5, REFUSAL_TOP), 0.5, 0);
    onPress(noThanks, [this] { _removeOverlay(); });

    FBIncentive& ask = add<FBIncentive>(TextLibrary::FACEBOOK_ASKHONEY);
    ask.setScale(ASK_SCALE);
    placeAt(ask, framePoint(0.5, ASK_TOP), 0.5, 0);
    // The press itself does not close the dialog, so a player who gives up linking or choosing
    // still has both buttons.
    onPress(ask, [this] { m_request.ask(); });
}

void IslandTicketOverlay::send(const std::vector<std::string>& friends) {
    const PlayerSaveData& me = ZumbaryPlayer::RetInstance().GetPlayerSaveData();
    // The id and name are read when the friends have been chosen, so an account linked moments
    // earlier is the one that signs the request.
    ServerQuery::sendFriendHoneyRequest(me.sFacebookID, me.sPlayerName, friends);
    _removeOverlay();
}

} // namespace zumbary

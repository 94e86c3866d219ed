/*
 * Builds the pause dialog: a picture of Rudu in its rays with a Replay and a Map button side by
 * side below. Replay removes the dialog with the restart code, while Map leaves for the map menu.
 */
#include "dialogs/PauseOverlay.h"

#include "catalogue/Names.h"
#include "model/profile/ZumbaryPlayer.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace zumbary {
namespace {

constexpr double RUDU_Y = 350;
constexpr double RAYS_WIDTH = 480;
constexpr double BUTTONS_Y = 630;
constexpr double BUTTON_SPREAD = 0.6; // Button widths from the middle.

} // namespace

PauseOverlay::PauseOverlay() {
    setName(Constants::OVERLAY_PAUSE);
}

void PauseOverlay::_buildOverlay(std::string_view ref) {
    Overlay::_buildOverlay(ref);

    const Point rudu = framePoint(0.5, 0) + scaled(0, RUDU_Y);
    addSunburst(*this, rudu, RAYS_WIDTH);
    addCentred(*this, popupTexture("RuduDozing"), rudu);

    const Point middle = framePoint(0.5, 0) + scaled(0, BUTTONS_Y);
    Button& replay = addButton(TextLibrary::BUTTON_TITLE_REPLAY, middle,
                               [this] { removeWith({.pauseCode = Constants::PAUSE_DELEGATE_RESTART}); });
    Button& map = addButton(TextLibrary::BUTTON_TITLE_RETURNTOMAP, middle, [this] { leaveFor(Constants::MENU_MAP); });
    // Both buttons start at the same spot and move apart by 0.6 of their own width. Two buttons
    // 100 wide end up 120 apart, which leaves a gap of 20.
    replay.setX(replay.x() - BUTTON_SPREAD * replay.width());
    map.setX(map.x() + BUTTON_SPREAD * map.width());

    // The map is out of reach while the player's stage is a tutorial level.
    map.setEnabled(!Constants::isTutorialLevel(ZumbaryPlayer::RetInstance().tutorialStage()));
}

} // namespace zumbary

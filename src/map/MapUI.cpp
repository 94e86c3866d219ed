/*
 * Arranges the fixed controls along the screen's edges and passes changes in the profile on to
 * them. The constructor places the shop first, because addButton() measures the other buttons'
 * places from it. restingY() gives the height of the whole row at the bottom right, so after a
 * ceremony the controls slide back to where they were built.
 */
#include "map/MapUI.h"

#include "catalogue/Names.h"
#include "engine/display/Button.h"
#include "map/MapLayout.h"
#include "map/MapScore.h"
#include "map/ShopButton.h"
#include "map/Tap.h"
#include "model/profile/ZumbaryPlayer.h"
#include "ui/HoneyJar.h"
#include "ui/Pictures.h"
#include "ui/Requests.h"
#include "ui/TutorialPointer.h"

namespace zumbary {

using namespace Constants;

namespace {

constexpr double BUTTON_OFFSET_X = 30;
constexpr double HONEYJAR_OFFSET_X = 26;
constexpr double HONEYJAR_OFFSET_Y = -6;
constexpr double SHOP_OFFSET_Y = 10;
constexpr double SHOP_POINTER_RISE = 60;
// The corners of the shop's swinging sign must not peep over the screen's edge.
constexpr double OFF_SCREEN_MARGIN = 10;

constexpr double SLIDE_TIME = 0.5;
constexpr double DRAIN_TIME = 2;

} // namespace

MapUI::MapUI() : m_MapScore(add<MapScore>()), m_HoneyJar(add<HoneyJar>()), m_ShopButton(add<ShopButton>()) {
    m_HoneyJar.setName("mapHoneyJar");
    m_HoneyJar.setPosition(globalScaled(HONEYJAR_OFFSET_X),
                           realHeight - m_HoneyJar.height() + globalScaled(HONEYJAR_OFFSET_Y));
    // Zero seconds puts the marker in place without a visible move.
    UpdateHoneyTargetMarker(0);
    m_HoneyJar.LoadGlobalHoney();

    m_ShopButton.setName("shopButton");
    m_ShopButton.setPosition(realWidth - m_ShopButton.width(), restingY(m_ShopButton));
    // The shop reports raw touches, so isTapOn() has to pick out the taps.
    m_ShopButton.addTouchListener(*this, [this](const Touch& touch) {
        if (isTapOn(m_ShopButton, touch))
            openShop();
    });

    m_AchievementsButton = &addButton("awardsButton", "ButtonAwards", 1, OVERLAY_ACHIEVEMENTS);
    m_SettingsButton = &addButton("settingsButton", "ButtonSettings", 2, OVERLAY_OPTIONS);
}

// Places are counted leftwards from the shop.
Button& MapUI::addButton(std::string_view name, const std::string& picture, int place, std::string_view overlayRef) {
    Button& button = add<Button>(mapTexture(picture), mapTexture(picture + "Rollover"));
    button.setName(name);
    // With the shop at x 1000, buttons 100 wide and a gap of 30, place 1 is at 870 and place 2 at
    // 740. The sum counts this button's own width for each place, so the row is even only if the
    // buttons are equally wide.
    button.setPosition(m_ShopButton.x() - place * (button.width() + globalScaled(BUTTON_OFFSET_X)), restingY(button));
    // The callback keeps the view and copies the name only when pressed, so the text behind it
    // must last as long as the button.
    button.onTriggered(*this, [this, overlayRef] { requestOverlay(*this, {std::string(overlayRef)}); });
    return button;
}

double MapUI::restingY(const DisplayObject& control) const {
    // The shop hangs a little over the bottom edge: with a global scale of 1, a screen 768 high
    // and a control of 100, it rests at 678 and another button at 668.
    return realHeight - control.height() + (&control == &m_ShopButton ? globalScaled(SHOP_OFFSET_Y) : 0);
}

void MapUI::openShop() {
    if (m_Pointer)
        m_Pointer->dispose();
    // Goes through the score bar so that the coins are counted again when the shop closes.
    m_MapScore.openCoinDialog(OVERLAY_SHOP);
}

void MapUI::updateCoins() {
    m_MapScore.UpdateCoins();
}

void MapUI::updateMessages(int giftCount) {
    m_MapScore.updateMessageButton(giftCount);
}

void MapUI::ShowHoneyJar(bool show) {
    // Away means one full width left of the screen's edge, where nothing of the jar shows.
    tween(m_HoneyJar, SLIDE_TIME, Ease::BackOut)
        .x(show ? globalScaled(HONEYJAR_OFFSET_X) : -m_HoneyJar.width())
        .takeOver();
}

void MapUI::resetHoney() {
    m_HoneyJar.ClearHoney();
    m_HoneyJar.LoadGlobalHoney();
}

void MapUI::UpdateHoneyTargetMarker(double seconds) {
    m_HoneyJar.SetTargetMarker(ZumbaryPlayer::RetInstance().progressionHoneyTarget(), seconds);
}

void MapUI::_emptyHoney() {
    // Jar and coins share one duration and so finish together. The profile must already hold the
    // new coins, since UpdateCoins() reads its goal from there at once.
    m_HoneyJar.EmptyHoneyJar(DRAIN_TIME);
    m_MapScore.UpdateCoins(DRAIN_TIME);
}

void MapUI::IslandCompleteCeremonyActive(bool active) {
    // The list's type is spelled out because the pointers are of different classes and would not
    // be deduced to a common one.
    for (Sprite* control : std::initializer_list<Sprite*>{&m_ShopButton, m_AchievementsButton, m_SettingsButton}) {
        // They go at once but come back in a slide.
        if (active)
            control->setY(realHeight + globalScaled(OFF_SCREEN_MARGIN));
        else
            tween(*control, SLIDE_TIME, Ease::SineOut).y(restingY(*control));
    }
}

void MapUI::LockControls(bool lock) {
    m_AchievementsButton->setEnabled(!lock);
    m_SettingsButton->setEnabled(!lock);
    // The shop is locked by three calls where the buttons need one: it is paused, made deaf to
    // touches and dimmed.
    m_ShopButton.pause(lock);
    m_ShopButton.setTouchable(!lock);
    m_ShopButton.dim(lock);
}

void MapUI::ShowShopPointer() {
    if (!m_Pointer)
        m_Pointer = add<TutorialPointer>();
    m_Pointer->setName("shopPointer");
    // Aimed at the resting height and not at the present one, so the arrow is right even while the
    // shop is still sliding back.
    m_Pointer->ShowPointer(TutorialPointer::POINTER_DIRECTION_DOWN, m_ShopButton.x() + m_ShopButton.width() / 2,
                           restingY(m_ShopButton) - globalScaled(SHOP_POINTER_RISE));
}

} // namespace zumbary

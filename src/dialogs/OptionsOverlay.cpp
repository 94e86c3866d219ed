/*
 * Shows three pages in one dialog, of which one is visible at a time: the options themselves, the
 * help and the credits. All are built up front and showPage swaps them, along with the title and
 * the Back button. The switches keep no state of their own: a tap changes the player's saved
 * options, and the marks are then drawn afresh from them. Whether an account is linked decides
 * which of two buttons fills the last row.
 */
#include "dialogs/OptionsOverlay.h"

#include "catalogue/TextLibrary.h"
#include "dialogs/OptionsPages.h"
#include "engine/display/ScrollContainer.h"
#include "model/profile/ZumbaryPlayer.h"
#include "model/services/FacebookConnection.h"
#include "model/services/RateMyApp.h"
#include "model/services/ZumbaryFlurry.h"
#include "ui/AudioManager.h"
#include "ui/FBIncentive.h"
#include "ui/HoneyButton.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace zumbary {
namespace {

using namespace TextLibrary;

// Design units, down from the top of the frame.
constexpr double ROW_GAP = 50;
constexpr double SWITCHES_TOP = 240;
constexpr double SWITCH_SIZE = 260;
constexpr double SWITCH_SPREAD = 180; // From the middle.
// Below two rows of switches: 240 + 2 * (260 + 50) = 860.
constexpr double BUTTONS_TOP = SWITCHES_TOP + 2 * (SWITCH_SIZE + ROW_GAP);
constexpr double BUTTON_HEIGHT = 150;
constexpr double PAGE_TOP = 196;
// Room for the Back button: its margin of 50 and height of 150 leave 20 free between it and the
// text.
constexpr double PAGE_BOTTOM_MARGIN = 220;
constexpr double PAGE_WIDTH = 0.9; // Of the frame's.
constexpr double BACK_MARGIN = 50;
constexpr Point MARK_OFFSET{110, -100}; // From a switch's centre.
constexpr double MARK_SCALE = 0.8;

OptionsSaveData& options() {
    return ZumbaryPlayer::RetInstance().GetOptionsSaveData();
}

// The saved option is the source, and the audio manager is set to match it.
void flipEffects() {
    options().m_bEffectsEnabled = !options().m_bEffectsEnabled;
    AudioManager::RetInstance().SetEffectsEnabled(options().m_bEffectsEnabled);
}

void flipMusic() {
    AudioManager& audio = AudioManager::RetInstance();
    options().m_bMusicEnabled = !options().m_bMusicEnabled;
    // Music is switched on before a track is asked for.
    audio.SetMusicEnabled(options().m_bMusicEnabled);
    if (options().m_bMusicEnabled)
        audio.PlayRandomMusic({"Menu2"});
    else
        audio.StopMusic();
}

void flipControls() {
    // Whatever is stored other than tap turns into tap, so the two schemes alternate.
    const bool tap = options().inputMethodType != Constants::INPUT_METHOD_TAP;
    options().inputMethodType = tap ? Constants::INPUT_METHOD_TAP : Constants::INPUT_METHOD_SWIPE;
    ZumbaryFlurry::switchedFireType(tap ? "Tap To Shoot" : "Aim And Shoot");
}

} // namespace

void OptionsOverlay::_buildOverlay(std::string_view ref) {
    Overlay::_buildOverlay(ref);
    // The switches and buttons are children of this sprite, so it has to exist before they are
    // added.
    m_optionsPage = &add<Sprite>();
    addSwitches();
    addButtons();
    m_helpPage = &addTextPage(writeHelp);
    m_creditsPage = &addTextPage(writeCredits);
    // A child of the dialog and not of a page, because the help and the credits share it.
    m_backButton = &addButton(BUTTON_TITLE_BACK, framePoint(0.5, 1) - scaled(0, BACK_MARGIN + BUTTON_HEIGHT / 2),
                              [this] { showPage(*m_optionsPage, OVERLAY_TITLE_OPTIONS); });
    // Comes last, since showPage uses all three pages and the Back button.
    showPage(*m_optionsPage, ref);
}

void OptionsOverlay::_showOverlay() {
    // Checked at each showing, as the account may have changed since the build. Without Facebook
    // support the connect button appears even for a linked profile, and addButtons has disabled
    // it.
    showLinked(FacebookConnection::isSupported() && ZumbaryPlayer::RetInstance().isLinked());
    Overlay::_showOverlay();
}

void OptionsOverlay::addSwitches() {
    m_effectsMark = &addSwitch("SFX", -1, 0, flipEffects);
    m_musicMark = &addSwitch("Music", 1, 0, flipMusic);
    // Both control switches run the same flip, so a tap on either one changes over to the other
    // scheme.
    m_aimMark = &addSwitch("Aim_toggle", -1, 1, flipControls);
    m_tapMark = &addSwitch("Tap_Toggle", 1, 1, flipControls);
    showSwitches();
}

Image& OptionsOverlay::addSwitch(std::string_view picture, int column, int row, void (*flip)()) {
    // Columns are -1 and 1, on either side of the middle. Row 0 is centred at 240 + 130 = 370
    // units and row 1 at 370 + 310 = 680.
    const Point centre = framePoint(0.5, 0) +
                         scaled(column * SWITCH_SPREAD, SWITCHES_TOP + row * (SWITCH_SIZE + ROW_GAP) + SWITCH_SIZE / 2);
    Button& button = m_optionsPage->add<Button>(popupTexture(picture));
    placeAt(button, centre);
    // The flip comes first, as both the marks and the save read the options it changes.
    onPress(button, [this, flip] {
        flip();
        showSwitches();
        ZumbaryPlayer::RetInstance().SaveGameData();
    });
    Image& mark = addCentred(*m_optionsPage, popupTexture("tick"), centre + scaled(MARK_OFFSET));
    mark.setScale(MARK_SCALE);
    return mark;
}

void OptionsOverlay::addButtons() {
    const auto inRow = [this](int row, Button& button, Callback action) -> Button& {
        // Placed by the middle of the top edge, at 860, 1060, 1260 and 1460 units for rows 0 to 3.
        placeAt(button, framePoint(0.5, 0) + scaled(0, BUTTONS_TOP + row * (BUTTON_HEIGHT + ROW_GAP)), 0.5, 0);
        onPress(button, std::move(action));
        return button;
    };
    Sprite& page = *m_optionsPage;
    inRow(0, page.add<HoneyButton>(BUTTON_TITLE_RATE), RateMyApp::OpenRatePage);
    inRow(1, page.add<HoneyButton>(BUTTON_TITLE_CREDITS), [this] { showPage(*m_creditsPage, BUTTON_TITLE_CREDITS); });
    inRow(2, page.add<HoneyButton>(BUTTON_TITLE_HELP), [this] { showPage(*m_helpPage, BUTTON_TITLE_HELP); });
    // Shares row 3 with the log-out button; showLinked shows exactly one of the two.
    m_connectButton = &inRow(3, page.add<FBIncentive>(FACEBOOK_CONNECT), [this] { connect(); });
    m_connectButton->setEnabled(FacebookConnection::isSupported());
    // The device stays logged in; only the profile forgets the account.
    m_logOutButton = &inRow(3, page.add<FBIncentive>(FACEBOOK_LOGOFF), [this] {
        ZumbaryPlayer::RetInstance().setFacebookID("");
        showLinked(false);
    });
}

Sprite& OptionsOverlay::addTextPage(void (*write)(ScrollContainer&)) {
    // The container gets its final size before it is filled, because the text is wrapped to its
    // width.
    auto& page = add<ScrollContainer>(PAGE_WIDTH * overlayWidth, overlayHeight - scaled(PAGE_TOP + PAGE_BOTTOM_MARGIN));
    placeAt(page, framePoint(0.5, 0) + scaled(0, PAGE_TOP), 0.5, 0);
    write(page);
    return page;
}

void OptionsOverlay::showPage(const Sprite& page, std::string_view title) {
    for (Sprite* each : {m_optionsPage, m_helpPage, m_creditsPage})
        each->setVisible(each == &page);
    m_backButton->setVisible(&page != m_optionsPage);
    titleField->setText(title);
}

void OptionsOverlay::showSwitches() {
    m_effectsMark->setTexture(popupTexture(options().m_bEffectsEnabled ? "tick" : "cross"));
    m_musicMark->setTexture(popupTexture(options().m_bMusicEnabled ? "tick" : "cross"));
    // One of these two marks is visible at a time, whereas the sound and music marks always show a
    // tick or a cross.
    m_aimMark->setVisible(options().inputMethodType != Constants::INPUT_METHOD_TAP);
    m_tapMark->setVisible(options().inputMethodType == Constants::INPUT_METHOD_TAP);
}

void OptionsOverlay::showLinked(bool linked) {
    m_connectButton->setVisible(!linked);
    m_logOutButton->setVisible(linked);
}

void OptionsOverlay::connect() {
    // A tap takes effect a moment later, so the account is checked again here.
    if (ZumbaryPlayer::RetInstance().isLinked())
        return;
    Constants::showInviteOverlay = true;
    // The handler given to m_connect in its declaration sets the buttons again from the result, so
    // this change is not final.
    m_connect.start([this] { showLinked(true); });
}

} // namespace zumbary

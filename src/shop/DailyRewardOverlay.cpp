#include "shop/DailyRewardOverlay.h"

#include "catalogue/Shop.h"
#include "model/profile/DailyCheck.h"
#include "model/profile/ZumbaryPlayer.h"
#include "model/services/ZumbaryFlurry.h"
#include "ui/HoneyButton.h"
#include "ui/Layout.h"
#include "ui/LoadingBanner.h"
#include "ui/Pictures.h"
#include "ui/TitleBar.h"

namespace zumbary {
namespace {

constexpr double BUILD_STEP = 0.01;

constexpr double TITLE_MARGIN = 30;
constexpr double TITLE_TOP = 138;     // Below the coin counter.
constexpr double KEEPER_WIDTH = 0.22; // Of the frame's, so that she leaves the title clear.
constexpr Point KEEPER_FROM_CORNER{14, -30};
constexpr double PILE_MIDDLE = 0.45; // Of the frame's height.
constexpr double RAYS_WIDTH = 1100;
constexpr Point RUDU_FROM_PILE{300, -100};
constexpr double MESSAGE_WIDTH = 900; // Three even lines.
constexpr double MESSAGE_GAP = 60;
constexpr double MESSAGE_HEIGHT = 280;
constexpr double BUTTON_GAP = 50;

// From the moment of collecting.
constexpr double NEW_BALANCE_DELAY = 0.1;
constexpr double BANNER_DELAY = 0.4;
// From the banner's return.
constexpr double REMOVAL_DELAY = 0.5;

} // namespace

void DailyRewardOverlay::_buildOverlay(std::string_view /*ref*/) {
    useHoneyBG = true;
    BasicShopOverlay::_buildOverlay("");
    m_CloseBtn->setVisible(false);
    currentGiftNumber = ZumbaryPlayer::RetInstance().getSuccessiveLogins() - 1;

    // One element at a time, so that no single frame builds the whole dialog.
    addSunburst(*this, framePoint(0.5, PILE_MIDDLE), RAYS_WIDTH);
    addTitleBar();
    delayedCall(*this, 1 * BUILD_STEP, [this] { addCoinDisplay(); });
    delayedCall(*this, 2 * BUILD_STEP, [this] { addShopKeeper(); });
    delayedCall(*this, 4 * BUILD_STEP, [this] { addCoinPile(); });
    delayedCall(*this, 5 * BUILD_STEP, [this] { addRudu(); });
    delayedCall(*this, 6 * BUILD_STEP, [this] { addMessage(); });
    delayedCall(*this, 7 * BUILD_STEP, [this] { addCollectButton(); });
}

void DailyRewardOverlay::addTitleBar() {
    TitleBar& title = add<TitleBar>(TextLibrary::DAILY_REWARD_OVERLAY_TITLE);
    scaleToWidth(title, overlayWidth - scaled(2 * TITLE_MARGIN));
    placeAt(title, framePoint(0.5, 0) + scaled(0, TITLE_TOP), 0.5, 0);
}

void DailyRewardOverlay::addShopKeeper() {
    Image& keeper = addPicture(*this, popupTexture("Char_VavivI"));
    scaleToWidth(keeper, KEEPER_WIDTH * overlayWidth);
    placeAt(keeper, framePoint(1, 0) + scaled(KEEPER_FROM_CORNER), 1, 0);
}

void DailyRewardOverlay::addCoinPile() {
    m_contentBottom = addCentred(*this, popupTexture("BonusCoinpile"), framePoint(0.5, PILE_MIDDLE)).bounds().bottom();
}

void DailyRewardOverlay::addRudu() {
    addCentred(*this, popupTexture("Flagbuzz"), framePoint(0.5, PILE_MIDDLE) + scaled(RUDU_FROM_PILE));
}

void DailyRewardOverlay::addMessage() {
    const Rect box{frameRect().centre().x - scaled(MESSAGE_WIDTH / 2), m_contentBottom + scaled(MESSAGE_GAP),
                   scaled(MESSAGE_WIDTH), scaled(MESSAGE_HEIGHT)};
    addText(*this, box, TextLibrary::DAIL_REWARD_OVERLAY_PURCHASEDMESSAGE, whiteText(72, {.glow = INK}));
    m_contentBottom = box.bottom();
}

void DailyRewardOverlay::addCollectButton() {
    HoneyButton& button = add<HoneyButton>(TextLibrary::DAILY_REWARD_OVERLAY_COLLECT);
    placeAt(button, {frameRect().centre().x, m_contentBottom + scaled(BUTTON_GAP)}, 0.5, 0);
    onPress(button, [this] { collect(); });
}

void DailyRewardOverlay::collect() {
    if (std::exchange(buttonPressed, true))
        return;
    DailyCheck::commitDayValue();
    ZumbaryFlurry::dailyRewardFromPurchase(currentGiftNumber);
    // Every player has the Daily Coin Bonus, whose flat reward takes the place of the streak's.
    ZumbaryPlayer::RetInstance().UpdateCoins(Constants::DAILY_REWARD_INFO.back().coins);
    // The day is on its way to the disk, and must not wait there without its coins.
    ZumbaryPlayer::RetInstance().saveInBackground();
    delayedCall(*this, NEW_BALANCE_DELAY, [this] { UpdateCoins(); });
    delayedCall(*this, BANNER_DELAY, [this] { clearScreen(); });
}

void DailyRewardOverlay::clearScreen() {
    Constants::loadingBanner().show();
    delayedCall(*this, REMOVAL_DELAY, [this] { _removeOverlay(); });
}

} // namespace zumbary

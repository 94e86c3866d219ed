/*
 * Runs the coin counter and the closing of a shop dialog. Closing takes one of two ways, depending
 * on whether the dialog is in the slot.
 */
#include "shop/BasicShopOverlay.h"

#include "model/profile/ZumbaryPlayer.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

// From the frame's top left corner.
constexpr Point COIN_POSITION{58, 38};
constexpr Rect AMOUNT_BOX{144, 43, 150, 70};

constexpr double NUDGE_DURATION = 0.05;
constexpr int NUDGE_REPLAYS = 5;
constexpr double NUDGE_OFFSET_X = 10;

constexpr double STACKED_REMOVAL_DELAY = 0.3;

} // namespace

void BasicShopOverlay::_removeOverlay() {
    // The flag is set before anything else, so a second call does nothing, even during the delay
    // below.
    if (std::exchange(m_closed, true))
        return;
    if (inSlot()) {
        Overlay::_removeOverlay();
        return;
    }
    // The delegate hears of the removal at once, while the dialog itself stays for another 0.3
    // seconds.
    RemovedDelegate();
    // Until it is gone, it still keeps touches from the dialog below, but its own controls take none.
    addTouchArea(*this, screenRect());
    delayedCall(*this, STACKED_REMOVAL_DELAY, [this] { dispose(); });
}

void BasicShopOverlay::addCoinDisplay() {
    coinDisplay = add<Sprite>();
    coinDisplay->setTouchable(false);
    // The inner sprite carries the offset, which leaves the outer one at x 0 for the nudge to
    // move.
    Sprite& counter = coinDisplay->add<Sprite>();
    counter.setPosition(overlayX, overlayY);
    addPicture(counter, popupTexture("coinicon"), scaled(COIN_POSITION));
    m_coinAmount = addText(counter, scaled(AMOUNT_BOX), "",
                           whiteText(72, {.hAlign = HAlign::Left, .glow = HONEY_EDGE, .tabularDigits = true}));
    UpdateCoins();
}

void BasicShopOverlay::nudgeCoinDisplay() {
    // A nudge may interrupt another; without the stop and the reset it would start off centre and
    // leave the counter there.
    killTweensOf(*coinDisplay);
    coinDisplay->setX(0);
    // One run and 5 replays make 6 passes, 0.3 seconds in all; being even, they end back at 0.
    tween(*coinDisplay, NUDGE_DURATION).x(scaled(NUDGE_OFFSET_X)).repeat(NUDGE_REPLAYS).yoyo();
}

// Call addCoinDisplay first, as it creates the text field.
void BasicShopOverlay::UpdateCoins() {
    m_coinAmount->setText(std::to_string(ZumbaryPlayer::RetInstance().GetCoins()));
}

} // namespace zumbary

/*
 * Keeps the number of swaps left and draws it on a badge. The count and the strength of the flash
 * are plain numbers that tweens move, and showSwaps() and showFlash() redraw the text from them.
 * All tweens hang on the counter itself, so Reset() ends whichever is running, and Init() calls it
 * before it sets a new count.
 */
#include "level/screen/SwitchCounter.h"

#include "engine/tween/Tween.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Text.h"

namespace zumbary {

namespace {
constexpr double BGIMAGE_SIZE = 240;
constexpr double NUMBER_BOX = 100;
constexpr double NUMBER_SIZE = 60;
constexpr double NUMBER_DROP = 4;
constexpr double COUNTER_FLASH_TIME = 0.3;
constexpr double FLASH_GROWTH = 0.25;
} // namespace

SwitchCounter::SwitchCounter() {
    Image& badge = addPicture(*this, gameTexture("SwitchCounter"));
    badge.setName(TARGET_NAME);
    const Point centre = badge.bounds().centre();

    DisplayObject& area = addTouchArea(*this, scaled(Rect{0, 0, BGIMAGE_SIZE, BGIMAGE_SIZE}));
    area.setName(TARGET_NAME);
    placeAt(area, centre);

    m_number = &addText(*this, scaled(Rect{0, 0, NUMBER_BOX, NUMBER_BOX}), "0", whiteText(NUMBER_SIZE));
    m_number->alignPivot();
    m_number->setPosition(centre + scaled(0, NUMBER_DROP));
}

void SwitchCounter::Init(int swaps) {
    Reset();
    showSwaps(swaps);
    Enable(true);
    m_bSwapsUsed = false;
}

void SwitchCounter::Reset() {
    killTweensOf(*this);
    m_flash = 0;
    showFlash();
}

void SwitchCounter::SwapProjectiles() {
    // At 0 the count stays at 0, but the swap still counts as used.
    showSwaps(std::max(0, GetSwapsLeft() - 1));
    m_bSwapsUsed = true;
}

void SwitchCounter::FailedSwap() {
    killTweensOf(*this);
    m_flash = 1;
    showFlash();
    tween(*this, COUNTER_FLASH_TIME, Ease::Linear).value(m_flash, 0).onUpdate([this] { showFlash(); });
}

void SwitchCounter::ClearSwaps(double secondsPerSwap) {
    // The time grows with the count, so each swap takes equally long: 5 swaps at 0.2 seconds run
    // down in 1 second.
    tween(*this, secondsPerSwap * GetSwapsLeft(), Ease::Linear).value(m_iSwapsLeft, 0).onUpdate([this] {
        showSwaps(m_iSwapsLeft);
    });
}

void SwitchCounter::FinishClearSwapsCeremony() {
    Reset();
    showSwaps(0);
}

void SwitchCounter::showSwaps(double swaps) {
    m_iSwapsLeft = swaps;
    m_number->setText(std::to_string(GetSwapsLeft()));
}

void SwitchCounter::showFlash() {
    // Less green and blue turns white into red. At 0.5 both are 127, which gives 0xFF7F7F at scale
    // 1.125; at 0 the text is white at its normal size.
    const auto greenAndBlue = static_cast<Colour>(255 * (1 - m_flash));
    m_number->setColour(0xFF0000 | greenAndBlue << 8 | greenAndBlue);
    m_number->setScale(1 + FLASH_GROWTH * m_flash);
}

} // namespace zumbary

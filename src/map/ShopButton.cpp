/*
 * Builds the shop from two pictures and keeps the sign moving by two independent means: a
 * repeating tween swings it, and a timer that blink restarts each time swaps its texture.
 */
#include "map/ShopButton.h"

#include "map/MapLayout.h"
#include "ui/Pictures.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

constexpr double SIGN_OFFSET_Y = 6;
constexpr double SIGN_FLASH_TIME = 0.5;
constexpr double SIGN_ROTATION_RADIANS = 0.0872;
constexpr double SIGN_ROTATION_TIME = 4;
constexpr Colour DIMMED = 0xB0B0B0; // As a disabled button is.

} // namespace

ShopButton::ShopButton() : shopMain(add<Image>(mapTexture("Shop"))) {
    shopSign = &add<Image>(mapTexture("ShopSignOff"));
    shopMain.setY(shopSign->height() - globalScaled(SIGN_OFFSET_Y));
    // Taken before the sign is turned, so the stored bounds are those of the upright sign.
    m_restingBounds = shopMain.bounds().united(shopSign->bounds());

    shopSign->alignPivot(0.5, 1);
    // Moving the sign by its new pivot keeps it in place.
    shopSign->setPosition(shopSign->pivot());
    shopSign->setRotation(-SIGN_ROTATION_RADIANS);
    gRotation = tween(*shopSign, SIGN_ROTATION_TIME, Ease::QuadInOut).rotation(SIGN_ROTATION_RADIANS).repeat().yoyo();
    m_blink.start(SIGN_FLASH_TIME);
}

void ShopButton::pause(bool paused) {
    if (paused) {
        m_blink.cancel();
        gRotation.pause();
    } else {
        // Resuming swaps the sign at once and restarts the timer that pausing cancelled.
        blink();
        gRotation.play();
    }
}

void ShopButton::dim(bool dimmed) {
    for (Image* part : {&shopMain, shopSign})
        part->setColour(dimmed ? DIMMED : WHITE);
}

void ShopButton::blink() {
    m_lit = !m_lit;
    shopSign->setTexture(mapTexture(m_lit ? "ShopSignOn" : "ShopSignOff"));
    m_blink.start(SIGN_FLASH_TIME);
}

} // namespace zumbary

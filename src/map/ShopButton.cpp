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

ShopButton::ShopButton() : m_building(add<Image>(mapTexture("Shop"))) {
    m_shopSign = &add<Image>(mapTexture("ShopSignOff"));
    m_building.setY(m_shopSign->height() - globalScaled(SIGN_OFFSET_Y));
    m_restingBounds = m_building.bounds().united(m_shopSign->bounds());

    m_shopSign->alignPivot(0.5, 1);
    m_shopSign->setPosition(m_shopSign->pivot());
    m_shopSign->setRotation(-SIGN_ROTATION_RADIANS);
    m_gRotation =
        tween(*m_shopSign, SIGN_ROTATION_TIME, Ease::QuadInOut).rotation(SIGN_ROTATION_RADIANS).repeat().yoyo();
    m_blink.start(SIGN_FLASH_TIME);
}

void ShopButton::pause(bool paused) {
    if (paused) {
        m_blink.cancel();
        m_gRotation.pause();
    } else {
        blink();
        m_gRotation.play();
    }
}

void ShopButton::dim(bool dimmed) {
    for (Image* part : {&m_building, m_shopSign})
        part->setColour(dimmed ? DIMMED : WHITE);
}

void ShopButton::blink() {
    m_lit = !m_lit;
    m_shopSign->setTexture(mapTexture(m_lit ? "ShopSignOn" : "ShopSignOff"));
    m_blink.start(SIGN_FLASH_TIME);
}

} // namespace zumbary

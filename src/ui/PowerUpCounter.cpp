#include "ui/PowerUpCounter.h"

#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

constexpr Point NUMBER_OFFSET{-4, 3};

} // namespace

PowerUpCounter::PowerUpCounter() {
    const Image& badge = addCentred(*this, popupTexture("PowerUpCounter"));
    m_number = &addText(*this, badge.bounds(), "0", whiteText(60));
    placeAt(*m_number, scaled(NUMBER_OFFSET));
    setAlpha(0);
}

void PowerUpCounter::setText(std::string_view text) {
    m_number->setText(text);
}

} // namespace zumbary

#include "ui/PowerUpCounter.h"

#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Text.h"

#include <cmath>

namespace zumbary {
namespace {

constexpr Point NUMBER_OFFSET{-4, 3};
// Of the gold ring's outer edge.
constexpr double BADGE_RADIUS = 37;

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

bool PowerUpCounter::covers(Point point) const {
    const auto toOwnSpace = transform().inverted();
    if (!toOwnSpace)
        return false;
    const Point away = toOwnSpace->apply(point);
    return std::hypot(away.x, away.y) <= scaled(BADGE_RADIUS);
}

} // namespace zumbary

#include "ui/PowerUpCounter.h"

#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Text.h"

#include <cmath>

namespace zumbary {
namespace {

constexpr Point NUMBER_OFFSET{-4, 3};
// Wide enough for any one digit at full size; a longer number shrinks to it, which keeps it inside the red.
constexpr double NUMBER_WIDTH = 48;
// Of the gold ring's outer edge.
constexpr double BADGE_RADIUS = 37;

} // namespace

PowerUpCounter::PowerUpCounter() {
    const Image& badge = addCentred(*this, popupTexture("PowerUpCounter"));
    const Rect box = badge.bounds();
    m_number = &addText(*this, {box.x, box.y, scaled(NUMBER_WIDTH), box.height}, "0", whiteText(60));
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

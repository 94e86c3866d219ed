/*
 * Shows one arrow at a time and moves it back and forth between its point and a spot half its
 * width behind. Each leg of the bounce starts the next when it ends.
 */
#include "ui/TutorialPointer.h"

#include "engine/tween/Tween.h"
#include "ui/Pictures.h"

namespace zumbary {
namespace {

constexpr double FADE_IN_TIME = 0.5;
constexpr double LEG_TIME = 0.5;

struct Heading {
    double degrees; // The pictures point left.
    // A unit step opposite to where the arrow points, with y growing downwards: an arrow that
    // points up backs off by {0, 1}.
    Point away;
};

// By POINTER_DIRECTION_.
constexpr std::array<Heading, 4> HEADINGS{{{90, {0, 1}}, {-90, {0, -1}}, {0, {1, 0}}, {180, {-1, 0}}}};

} // namespace

void TutorialPointer::ShowPointer(int direction, double x, double y) {
    // Throws std::out_of_range for a direction outside 0 to 3, before the arrow on show is
    // touched.
    const Heading& heading = HEADINGS.at(direction);
    HidePointer(0);
    m_point = {std::trunc(x), std::trunc(y)};
    m_arrow = addCentred(*this, tutorialTexture("Tut_Arrow01"), m_point);
    m_arrow->setRotation(radians(heading.degrees));
    m_arrow->setAlpha(0);
    // Rounding first keeps a turned picture's width from falling just short of a whole number.
    m_away = m_point + heading.away * std::trunc(std::round(m_arrow->width()) / 2);
    tween(*m_arrow, FADE_IN_TIME, Ease::SineOut).alpha(1);
    BouncePointer();
}

void TutorialPointer::HidePointer(double seconds) {
    if (!m_arrow)
        return;
    if (seconds > 0)
        tween(*m_arrow, seconds, Ease::SineOut).alpha(0).onComplete([this] { HidePointer(0); });
    else
        m_arrow->dispose();
}

void TutorialPointer::BouncePointer() {
    // Takes this leg's direction and turns the flag round for the next.
    const bool away = std::exchange(m_goingAway, !m_goingAway);
    m_arrow->setTexture(tutorialTexture(away ? "Tut_Arrow01" : "Tut_Arrow02"));
    tween(*m_arrow, LEG_TIME, Ease::SineInOut).position(away ? m_away : m_point).onComplete([this] {
        BouncePointer();
    });
}

} // namespace zumbary

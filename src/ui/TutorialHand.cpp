/*
 * Plays a tap in a loop of 2.5 s, with a hand and a ring as children that the timed callbacks
 * show, hide and move.
 */
#include "ui/TutorialHand.h"

#include "engine/tween/Tween.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace zumbary {
namespace {

// Of the hand's centre, so that the finger rests on the ring.
constexpr Point HAND_RAISED{2, 148};
constexpr Point HAND_PRESSING{2, 143};
constexpr double PRESS_TIME = 0.3;
constexpr double GESTURE_TIME = 2.5;

} // namespace

void TutorialHand::initialise() {
    setTouchable(false);
    Image& ring = addCentred(*this, tutorialTexture("TouchRing"));
    Image& hand = addCentred(*this, tutorialTexture("Handpress"), scaled(HAND_RAISED));
    ring.setVisible(false);
    hand.setVisible(false);

    // The hand comes down from 0.7 to 1.0 s, the ring shrinks from 1.1 to 1.6 s, and the hand is
    // up again by 1.9 s, so each round starts from the same pose.
    tween(*this, GESTURE_TIME)
        .at(0, [&hand] { hand.setVisible(false); })
        .at(0.2, [&hand] { hand.setVisible(true); })
        .at(0.7, [&hand] { tween(hand, PRESS_TIME).position(scaled(HAND_PRESSING)).scale(0.9); })
        .at(1.1,
            [&ring] {
                ring.setVisible(true);
                // Undoes the 0.7 that the last round left.
                ring.setScale(1);
                tween(ring, 0.5).scale(0.7);
            })
        .at(1.6, [&hand] { tween(hand, PRESS_TIME).position(scaled(HAND_RAISED)).scale(1); })
        .at(2.2, [&ring] { ring.setVisible(false); })
        .repeat();
}

} // namespace zumbary

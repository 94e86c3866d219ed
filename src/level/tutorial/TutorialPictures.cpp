/*
 * Builds the pictures for the tutorial's bubble and hands each to its caller as the owner. Places
 * and boxes are written in design units and go through scaled() on their way in. The hand in the
 * swipe picture keeps moving through swipe(), which calls itself again after each pass.
 */
#include "level/tutorial/TutorialPictures.h"

#include "catalogue/TextLibrary.h"
#include "engine/tween/Tween.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Text.h"
#include "ui/TutorialHand.h"

namespace zumbary {

namespace {

constexpr Rect CONTROLS_TITLE{0, -25, 960, 120};
constexpr Rect CONTROLS_TEXT{25, 80, 910, 300};

constexpr Rect SWIPE_TEXT{20, -30, 920, 400};
constexpr Point LEFT_ARROW{280, 760};
constexpr Point RIGHT_ARROW{620, 760};
constexpr Point SWIPING_HAND{390, 820};
constexpr double SWIPE_END_X = 290;
constexpr double SWIPE_TIME = 0.5;
constexpr double SWIPE_REST = 0.7;

void swipe(DisplayObject& hand) {
    // The hand goes from x 390 to 290 in 0.5 seconds and back in another 0.5, then rests for 0.7:
    // a round of 1.7 seconds. It has to end where it began, or the next round would have no way to
    // go.
    tween(hand, SWIPE_TIME, Ease::SineInOut).x(scaled(SWIPE_END_X)).repeat(1).yoyo().onComplete([&hand] {
        delayedCall(hand, SWIPE_REST, [&hand] { swipe(hand); });
    });
}

} // namespace

Owned<DisplayObject> makeControlsPicture() {
    auto picture = make<Sprite>();
    addText(*picture, scaled(CONTROLS_TITLE), TextLibrary::TUTORIAL_CONTROLS_01, blackText(80));
    addText(*picture, scaled(CONTROLS_TEXT), TextLibrary::TUTORIAL_CONTROLS_02, blackText(60, {.bold = false}));
    return picture;
}

Owned<DisplayObject> makeSwipePicture() {
    auto picture = make<Sprite>();
    addText(*picture, scaled(SWIPE_TEXT), TextLibrary::TUTORIAL_SWIPETEXT_05, blackText(90, {.bold = false}));
    addPicture(*picture, tutorialTexture("SwipeArrow"), scaled(LEFT_ARROW));
    // The negative scale mirrors the texture, so one picture serves both directions.
    addPicture(*picture, tutorialTexture("SwipeArrow"), scaled(RIGHT_ARROW)).setScaleX(-1);
    swipe(addPicture(*picture, tutorialTexture("Handpoint"), scaled(SWIPING_HAND)));
    return picture;
}

Owned<DisplayObject> makeHandPicture(Point place) {
    auto hand = make<TutorialHand>();
    hand->initialise();
    hand->setPosition(scaled(place));
    return hand;
}

} // namespace zumbary

/*
 * Holds one bubble, one hand and one arrow for the lessons and hints. say() and show() fill the
 * bubble and pass the caller's next step to tutNextMessage(), which runs it by way of the Next
 * button and the m_pressed timer. Only bubble() creates the bubble; acceptsTap() and hideBubble()
 * do without one.
 */
#include "level/tutorial/TutorialGuide.h"

#include "ui/Layout.h"
#include "ui/RuduAnimation.h"
#include "ui/SpeechBubble.h"
#include "ui/TutorialHand.h"
#include "ui/TutorialPointer.h"

namespace zumbary {

namespace {
constexpr Point BUBBLE_FROM_RUDU{325, 150};
} // namespace

SpeechBubble& TutorialGuide::bubble() {
    if (!m_TutorialSpeechBubble)
        createTutorialBubble();
    return *m_TutorialSpeechBubble;
}

void TutorialGuide::createTutorialBubble() {
    m_TutorialSpeechBubble = m_screen.add<SpeechBubble>(true);
    m_TutorialSpeechBubble->setPosition(m_screen.m_RuduAnim.position() + scaled(BUBBLE_FROM_RUDU));
}

bool TutorialGuide::acceptsTap() const {
    return m_TutorialSpeechBubble && m_TutorialSpeechBubble->bActive();
}

void TutorialGuide::hideBubble() {
    if (m_TutorialSpeechBubble)
        m_TutorialSpeechBubble->HideSpeechBubble();
}

void TutorialGuide::say(std::string_view line, double delay, Callback next) {
    bubble().ShowSpeechBubble(line, 0, false, true);
    tutNextMessage(delay, std::move(next));
}

void TutorialGuide::show(Owned<DisplayObject> picture, double delay, Callback next) {
    bubble().ShowClipBubble(std::move(picture), 0, false, true);
    tutNextMessage(delay, std::move(next));
}

void TutorialGuide::tutNextMessage(double delay, Callback next) {
    Button& button = bubble().tutNextBtn;
    button.onTriggered(*this, [this, &button, delay, next = std::move(next)] {
        // Disabled at once, so that a second press during the delay cannot trigger the step again.
        button.setEnabled(false);
        m_pressed.start(delay, next);
    });
}

void TutorialGuide::showHand(Point place) {
    // The old hand must go first, because the reference below is about to be overwritten and
    // nothing else here could remove it.
    removeHand();
    TutorialHand& hand = m_screen.add<TutorialHand>();
    hand.initialise();
    hand.setPosition(place);
    m_TutorialHandPointer = hand;
}

void TutorialGuide::removeHand() {
    if (m_TutorialHandPointer)
        m_TutorialHandPointer->dispose();
}

void TutorialGuide::pointUpAt(Point place) {
    if (!m_tutorialPointer)
        m_tutorialPointer = m_screen.add<TutorialPointer>();
    // The arrow is kept between uses, so whatever was added to the screen since would otherwise
    // cover it.
    m_tutorialPointer->bringToFront();
    m_tutorialPointer->ShowPointer(TutorialPointer::POINTER_DIRECTION_UP, place.x, place.y);
}

void TutorialGuide::hidePointer() {
    if (m_tutorialPointer)
        m_tutorialPointer->HidePointer();
}

void TutorialGuide::dismiss() {
    m_pressed.cancel();
    removeHand();
    hidePointer();
    if (!m_TutorialSpeechBubble)
        return;
    // It pops out and goes for good, so that a line that was about to replace the last one never comes.
    SpeechBubble& old = *std::exchange(m_TutorialSpeechBubble, nullptr);
    old.HideSpeechBubble();
    // A press on Next while the bubble pops out would start m_pressed again after it was cancelled
    // above.
    old.setTouchable(false);
    // The call captures the old bubble rather than the member, which may hold a new one by the
    // time the animation has ended.
    delayedCall(old, SpeechBubble::SPEECHBUBBLE_ANIMATE_TIME, [&old] { old.dispose(); });
}

} // namespace zumbary

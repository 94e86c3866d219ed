/*
 * Runs the tutorial as a counter of steps, where nextStep() performs the current one and moves on.
 * Steps 1 to 3 show lines before the pouring, step 4 asks for the honey, steps 5 to 7 show the
 * lines after it and step 8 reports the end. The Next button advances through a timer, while
 * jarArrived(), honeyPoured() and hurry() can advance directly.
 */
#include "dialogs/ResultsTutorial.h"

#include "catalogue/TutorialLines.h"
#include "ui/Layout.h"
#include "ui/SpeechBubble.h"

namespace zumbary {
namespace {

// The steps. Those in between show one line each.
constexpr int OPENING = 0;
constexpr int POURING = 4;
constexpr int CLOSING = 8;
// In TUTORIAL_SPEECHBUBBLE_GAME_TEXT.
constexpr int FIRST_LINE_BEFORE_POURING = 3;
constexpr int FIRST_LINE_AFTER_POURING = 6;

constexpr double OPENING_DELAY = 0.75;
constexpr double EARLY_LINE_DELAY = 1;
constexpr double STEP_DELAY = 0.5;

constexpr Rect LINE_BOX{20, -30, 920, 400};
constexpr double LINE_SIZE = 92;

} // namespace

ResultsTutorial::ResultsTutorial(Cues cues) : m_cues(std::move(cues)), m_bubble(add<SpeechBubble>(true)) {
    m_bubble.tutNextBtn.onTriggered(*this, [this] {
        // Disabled at once, so that a second tap can't restart the delay.
        m_bubble.tutNextBtn.setEnabled(false);
        m_nextStep.start(STEP_DELAY);
    });
}

void ResultsTutorial::jarArrived() {
    m_jarArrived = true;
    // The opening may already have run through hurry(), and then the arrival must not advance the
    // steps again.
    if (m_iTutorialStep == OPENING)
        nextStep();
    pourWhenReady();
}

void ResultsTutorial::hurry() {
    // The counter holds the step to come: at 0 a tap runs the opening, at 1 it replaces the
    // opening's wait. From 2 on it does nothing.
    if (m_iTutorialStep <= OPENING + 1)
        nextStep();
}

void ResultsTutorial::nextStep() {
    // A direct call may overtake a running timer, which would otherwise fire later and skip a
    // line.
    m_nextStep.cancel();
    const int step = m_iTutorialStep++;
    if (step == OPENING) {
        m_nextStep.start(OPENING_DELAY);
    } else if (step < POURING) {
        const int line = FIRST_LINE_BEFORE_POURING + step - (OPENING + 1);
        delayedCall(*this, EARLY_LINE_DELAY, [this, line] { showLine(line); });
    } else if (step == POURING) {
        m_bubble.HideSpeechBubble();
        m_pourAnnounced = true;
        pourWhenReady();
    } else if (step < CLOSING) {
        showLine(FIRST_LINE_AFTER_POURING + step - (POURING + 1));
    } else if (step == CLOSING) {
        m_bubble.HideSpeechBubble();
        m_cues.finished();
    }
}

void ResultsTutorial::showLine(int index) {
    Owned<Sprite> line = make<Sprite>();
    addText(*line, scaled(LINE_BOX), Constants::TUTORIAL_SPEECHBUBBLE_GAME_TEXT.at(index),
            blackText(LINE_SIZE, {.bold = false}));
    m_bubble.ShowClipBubble(std::move(line), 0, false, true);
}

// A player who hurries may get through the first lines before the jar is there.
void ResultsTutorial::pourWhenReady() {
    // Called from both sides, so whichever condition is met last starts the pouring.
    if (m_jarArrived && m_pourAnnounced)
        delayedCall(*this, STEP_DELAY, m_cues.pourHoney);
}

} // namespace zumbary

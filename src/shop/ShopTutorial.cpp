/*
 * Plays a short scene in three steps, counted by m_iTutorialStep and carried out by nextStep().
 * The first two steps each set the timer for the following one, and a tap while the bubble is
 * active calls the same method early. After the third step, which brings in the hand, further
 * calls change nothing on screen.
 */
#include "shop/ShopTutorial.h"

#include "catalogue/TextLibrary.h"
#include "ui/Layout.h"
#include "ui/RuduAnimation.h"
#include "ui/SpeechBubble.h"
#include "ui/TutorialHand.h"

namespace zumbary {
namespace {

constexpr Point RUDU_FROM_CORNER{-375, -600}; // The frame's bottom right one.
constexpr Point BUBBLE_FROM_RUDU{340, 100};

constexpr double RUDU_MOVE_TIME = 0.5;
// Longer than the 0.5 seconds of his rise, so he has arrived before the bubble opens.
constexpr double ENTRANCE_STEP_TIME = 0.75;
constexpr double LINE_TIME = 4.5;
// Half a second more than the line is shown for, so without a tap the bubble's own time is up
// before he leaves.
constexpr double LINE_STEP_TIME = 5;

} // namespace

ShopTutorial::ShopTutorial(DisplayObject& dialog, const Rect& frame, Point offer)
    : m_RuduAnim(add<RuduAnimation>()),
      m_TutorialSpeechBubble(add<SpeechBubble>(true)),
      m_ruduPlace(Point{frame.right(), frame.bottom()} + scaled(RUDU_FROM_CORNER)),
      m_pTutorialPointerTarget(offer) {
    m_RuduAnim.setTouchable(false);
    m_TutorialSpeechBubble.setPosition(m_ruduPlace + scaled(BUBBLE_FROM_RUDU));
    nextStep();
    dialog.addTouchListener(*this, [this](const Touch& touch) {
        // Taps during the entrance do nothing, as the bubble is not up yet.
        if (touch.lifted() && m_TutorialSpeechBubble.bActive())
            nextStep();
    });
}

void ShopTutorial::nextStep() {
    // A tap gets here while the timer is still running; stopping it keeps the old wait from
    // advancing the scene once more.
    m_nextStep.cancel();
    const double offScreen = screenRect().bottom();
    // The switch sees the old value while the counter already holds the next, so the first three
    // calls run cases 0, 1 and 2.
    switch (m_iTutorialStep++) {
    case 0:
        m_RuduAnim.setPosition(m_ruduPlace.x, offScreen);
        tween(m_RuduAnim, RUDU_MOVE_TIME, Ease::BackOut).y(m_ruduPlace.y);
        m_nextStep.start(ENTRANCE_STEP_TIME);
        break;
    case 1:
        m_TutorialSpeechBubble.ShowSpeechBubble(TextLibrary::TUTORIAL_SPEECH_GAME_TEXT_12, LINE_TIME);
        m_nextStep.start(LINE_STEP_TIME);
        break;
    case 2: {
        m_TutorialSpeechBubble.HideSpeechBubble();
        // A tall hat would stick up from below the screen's edge.
        tween(m_RuduAnim, RUDU_MOVE_TIME, Ease::BackOut).y(offScreen).onComplete([this] {
            // Hidden only when the move has ended, since hiding him sooner would cut his exit
            // short.
            m_RuduAnim.setVisible(false);
        });
        TutorialHand& hand = add<TutorialHand>();
        hand.setPosition(m_pTutorialPointerTarget);
        hand.initialise();
        break;
    }
    default: break;
    }
}

} // namespace zumbary

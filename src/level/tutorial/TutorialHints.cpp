/*
 * Chooses at each check() between the honey hint, the hint about swiping under the bar and the
 * lesson's own turn, at most one of them at a time. A hint runs from begin() to end(), led on by
 * presses on Next, and flags in the player's save data keep it from coming twice. The m_pending
 * timer serves both the wait before the bar hint and the wind-down after either hint.
 */
#include "level/tutorial/TutorialHints.h"

#include "level/Profile.h"
#include "level/play/LevelInput.h"
#include "level/play/RisingBar.h"
#include "level/tutorial/LevelTutorial.h"
#include "level/tutorial/TutorialGuide.h"
#include "level/tutorial/TutorialPictures.h"
#include "ui/GameScore.h"
#include "ui/Layout.h"
#include "ui/SpeechBubble.h"

namespace zumbary {

namespace {
constexpr double PRESS_DELAY = 0.01;
constexpr Point POINTER_UNDER_METER{150, 125};
constexpr double UNDER_BAR_DELAY = 0.8;
} // namespace

void TutorialHints::check() {
    if (profile().GetTutorialCompleted() || isShowing() || !m_game.tutorial().leavesRoomForHints())
        return;
    const TutorialSaveData& record = profile().GetTutorialSaveData();

    if (m_screen.m_GameScore.GetHoney() > 0 && !record.m_bTutorialHoneyDrop)
        GameSpecialTutorialStepOne();
    else if (!m_game.input().aimsByTap() && m_game.bar().hasRoomBelow() && !record.m_bTutorialSwipeUnderBar)
        m_pending.start(UNDER_BAR_DELAY, [this] { GameSpecialTutorialBarOne(); });
    else
        m_game.tutorial().onTurn();
}

void TutorialHints::cancel() {
    m_pending.cancel();
    m_bSpecialTutorialActive = false;
}

void TutorialHints::GameSpecialTutorialStepOne() {
    begin();
    TutorialGuide& guide = m_game.guide();
    guide.say(TextLibrary::TUTORIAL_SPEECHBUBBLE_SPECIAL_TEXT, PRESS_DELAY, [this] { GameSpecialTutorialStepTwo(); });
    const GameScore& score = m_screen.m_GameScore;
    guide.pointUpAt(score.position() + Point{0, score.GetBackgroundHeight()} + scaled(POINTER_UNDER_METER));
}

void TutorialHints::GameSpecialTutorialStepTwo() {
    // This must precede onTurn(): the lesson may put up its own bubble and hold the bar, which
    // end() would undo.
    end();
    profile().GetTutorialSaveData().m_bTutorialHoneyDrop = true;
    m_game.tutorial().onTurn();
}

void TutorialHints::GameSpecialTutorialBarOne() {
    begin();
    // Recorded at the start, so this hint does not return even if it is cut short. The honey hint
    // is recorded only after the press on Next.
    profile().GetTutorialSaveData().m_bTutorialSwipeUnderBar = true;
    m_game.guide().show(makeSwipePicture(), PRESS_DELAY, [this] { GameSpecialTutorialBarTwo(); });
}

void TutorialHints::GameSpecialTutorialBarTwo() {
    m_game.guide().say(TextLibrary::TUTORIAL_SWIPETEXT_06, PRESS_DELAY, [this] { end(); });
}

void TutorialHints::begin() {
    // The bar hint may still be waiting when the honey hint begins, as isShowing() is false during
    // that wait.
    m_pending.cancel();
    m_bSpecialTutorialActive = true;
    m_game.bar().pauseBar(true);
}

void TutorialHints::end() {
    m_game.guide().hidePointer();
    m_game.guide().hideBubble();
    m_game.bar().pauseBar(false);
    // The hint counts as showing until its bubble has popped out, so check() starts nothing in the
    // meantime.
    m_pending.start(SpeechBubble::SPEECHBUBBLE_ANIMATE_TIME, [this] { m_bSpecialTutorialActive = false; });
}

} // namespace zumbary

#include "level/tutorial/TutorialHints.h"

#include "level/Profile.h"
#include "level/play/LevelInput.h"
#include "level/play/RisingBar.h"
#include "level/screen/GameGrid.h"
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
// There is room under the bar once it stands at this share of its starting y.
constexpr double ROOM_UNDER_BAR = 0.8;
} // namespace

void TutorialHints::check() {
    if (profile().GetTutorialCompleted() || isShowing() || !m_game.tutorial().leavesRoomForHints())
        return;
    const TutorialSaveData& record = profile().GetTutorialSaveData();
    const double barBottom = GameGrid::toScreen({0, BOARD_VISIBLE_HEIGHT}).y;

    if (m_screen.score.GetHoney() > 0 && !record.m_bTutorialHoneyDrop)
        showHoneyDropHint();
    else if (!m_game.input().aimsByTap() && m_screen.bar.y() < ROOM_UNDER_BAR * barBottom &&
             !record.m_bTutorialSwipeUnderBar)
        m_pending.start(UNDER_BAR_DELAY, [this] { showUnderBarHint(); });
    else
        m_game.tutorial().onTurn();
}

void TutorialHints::cancel() {
    m_pending.cancel();
    m_bSpecialTutorialActive = false;
}

void TutorialHints::showHoneyDropHint() {
    begin();
    TutorialGuide& guide = m_game.guide();
    guide.say(TextLibrary::TUTORIAL_SPEECHBUBBLE_SPECIAL_TEXT, PRESS_DELAY, [this] {
        end();
        profile().GetTutorialSaveData().m_bTutorialHoneyDrop = true;
        m_game.tutorial().onTurn();
    });
    const GameScore& score = m_screen.score;
    guide.pointUpAt(score.position() + Point{0, score.GetBackgroundHeight()} + scaled(POINTER_UNDER_METER));
}

void TutorialHints::showUnderBarHint() {
    begin();
    profile().GetTutorialSaveData().m_bTutorialSwipeUnderBar = true;
    m_game.guide().show(makeSwipePicture(), PRESS_DELAY, [this] {
        m_game.guide().say(TextLibrary::TUTORIAL_SWIPETEXT_06, PRESS_DELAY, [this] { end(); });
    });
}

void TutorialHints::begin() {
    m_pending.cancel();
    m_bSpecialTutorialActive = true;
    m_game.bar().pauseBar(true);
}

void TutorialHints::end() {
    m_game.guide().hidePointer();
    m_game.guide().hideBubble();
    m_game.bar().pauseBar(false);
    m_pending.start(SpeechBubble::SPEECHBUBBLE_ANIMATE_TIME, [this] { m_bSpecialTutorialActive = false; });
}

} // namespace zumbary

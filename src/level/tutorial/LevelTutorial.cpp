#include "level/tutorial/LevelTutorial.h"

#include "level/Profile.h"
#include "level/play/LevelInput.h"
#include "level/play/LevelIntroduction.h"
#include "level/play/RisingBar.h"
#include "level/play/Shot.h"
#include "level/screen/PowerUps.h"
#include "level/screen/SwitchCounter.h"
#include "level/tutorial/TutorialGuide.h"
#include "level/tutorial/TutorialPictures.h"
#include "ui/Layout.h"
#include "ui/SpeechBubble.h"

namespace zumbary {

namespace {

using Constants::TUTORIAL_OFFER;

// Seconds.
constexpr double STEP_DELAY = 0.3;
constexpr double FIRST_INTRO_DELAY = 0.5;
constexpr double FIRST_HOLD_DELAY = 1.6; // Just after the bar has started.
constexpr double MATCHING_LINE_DELAY = 0.7;
constexpr double SECOND_INTRO_DELAY = 0.1;

// Design units: the first two inside the bubble, the others from their control.
constexpr Point FIRST_TARGET{160, 540};
constexpr Point SECOND_TARGET{680, 540};
constexpr Point HAND_ON_COUNTER{75, 95};
constexpr Point HAND_ON_SLOT{-10, 20};

// The power-ups come up after this many shots, and one more for each level before this one.
constexpr int SHOTS_BEFORE_POWER_UPS = 3;

int& bombsOwned() {
    return profile().GetPlayerSaveData().iPowerUps[TUTORIAL_OFFER.type];
}

} // namespace

LevelTutorial::LevelTutorial(GameController& game)
    : LevelPart(game), m_iTutorialActiveStage(profile().tutorialStage()) {
    lockPowerUps();
}

void LevelTutorial::refundUnusedBomb() {
    if (profile().tutorialStage() != Constants::TUTORIAL_STAGE_03_LEVEL || bombsOwned() != 1)
        return;
    bombsOwned() = 0;
    // Back what the bomb costs, which the Royal Jelly upgrade lowers, so that leaving the lesson earns nothing.
    profile().GetPlayerSaveData().iCoins += profile().convertCost(TUTORIAL_OFFER.cost);
    profile().SaveGameData();
}

bool LevelTutorial::prepareLevel() {
    m_iTutorialActiveStage = profile().tutorialStage();
    lockPowerUps();
    m_screen.m_SwitchCounter.Enable(!isFirstLesson());
    return Constants::isTutorialLevel(m_iTutorialActiveStage);
}

void LevelTutorial::lockPowerUps() {
    m_screen.m_PowerUps.Enable(!Constants::isTutorialLevel(m_iTutorialActiveStage));
}

void LevelTutorial::startAfter(double seconds) {
    m_iTutorialStep = Awaited::Start;
    m_nextStep.start(seconds, [this] { StartGameTutorial(); });
}

void LevelTutorial::cancel() {
    m_nextStep.cancel();
    m_holdBar.cancel();
    m_iTutorialStep = Awaited::Nothing;
    m_bTutorialActive = false;
}

bool LevelTutorial::leavesRoomForHints() const {
    return !m_bTutorialActive && (!isFirstLesson() || m_iTutorialStep == Awaited::Nothing);
}

void LevelTutorial::StartGameTutorial() {
    if (isFirstLesson())
        return explainControls();
    if (!profile().canAfford(TUTORIAL_OFFER.cost))
        skipSecondLesson();
    m_game.introduction().startAfter(SECOND_INTRO_DELAY);
}

// Lets play go on until that happens.
void LevelTutorial::release(Awaited awaited) {
    m_iTutorialStep = awaited;
    m_bTutorialActive = false;
    m_game.guide().hideBubble();
    m_game.guide().removeHand();
    m_game.bar().pauseBar(false);
}

// The first lesson

void LevelTutorial::explainControls() {
    m_bTutorialActive = true;
    m_game.input().chooseTapToShoot();
    m_game.guide().show(makeControlsPicture(), STEP_DELAY, [this] { explainTapping(); });
}

void LevelTutorial::explainTapping() {
    m_game.introduction().startAfter(FIRST_INTRO_DELAY);
    m_holdBar.start(FIRST_HOLD_DELAY, [this] { m_game.bar().pauseBar(true); });
    m_game.guide().say(TextLibrary::TUTORIAL_TAPTEXT_01, STEP_DELAY,
                       [this] { askForShot(FIRST_TARGET, Awaited::FirstMatch); });
}

void LevelTutorial::askForShot(Point place, Awaited awaited) {
    m_iTutorialStep = awaited;
    m_game.guide().bubble().AddClip(makeHandPicture(place), awaited == Awaited::SecondShot);
}

bool LevelTutorial::onShotWanted() {
    if (m_bTutorialActive && m_iTutorialStep == Awaited::FirstMatch) {
        m_bTutorialActive = false;
        m_game.guide().hideBubble();
    }
    return !m_bTutorialActive;
}

void LevelTutorial::onMatch() {
    if (m_iTutorialStep == Awaited::FirstMatch)
        m_nextStep.start(STEP_DELAY, [this] { explainMatching(); });
    else if (m_iTutorialStep == Awaited::SecondMatch)
        m_nextStep.start(STEP_DELAY, [this] { explainGoal(); });
}

void LevelTutorial::explainMatching() {
    m_iTutorialStep = Awaited::MatchingLine;
    m_bTutorialActive = true;
    m_nextStep.start(MATCHING_LINE_DELAY, [this] {
        m_game.guide().say(TextLibrary::TUTORIAL_TAPTEXT_02, STEP_DELAY,
                           [this] { askForShot(SECOND_TARGET, Awaited::SecondShot); });
    });
}

void LevelTutorial::onTap() {
    if (m_iTutorialStep != Awaited::SecondShot || !m_game.guide().acceptsTap())
        return;
    m_iTutorialStep = Awaited::SecondMatch;
    m_bTutorialActive = false;
    m_game.guide().hideBubble();
}

void LevelTutorial::explainGoal() {
    m_iTutorialStep = Awaited::LastLine;
    m_bTutorialActive = true;
    m_game.guide().say(TextLibrary::TUTORIAL_TAPTEXT_03, STEP_DELAY, [this] { release(Awaited::Nothing); });
}

// The second lesson

void LevelTutorial::askForSwap() {
    m_iTutorialStep = Awaited::SwapTap;
    m_bTutorialActive = true;
    m_game.guide().bubble().ShowSpeechBubble(TextLibrary::TUTORIAL_SPEECH_GAME_TEXT_10, 0);
    m_game.guide().showHand(m_screen.m_SwitchCounter.position() + scaled(HAND_ON_COUNTER));
}

void LevelTutorial::onSwapWanted() {
    if (m_iTutorialStep != Awaited::SwapTap)
        return;
    m_game.StartGame();
    release(Awaited::SomeShots);
}

void LevelTutorial::onTurn() {
    if (m_iTutorialStep != Awaited::SomeShots ||
        m_game.shot().numShots() < SHOTS_BEFORE_POWER_UPS + m_game.activeLevel())
        return;
    m_screen.m_PowerUps.Enable(true);
    // After a replay the bomb may be in its slot already.
    if (bombsOwned() > 0)
        askForSlot(TextLibrary::TUTORIAL_SPEECH_GAME_TEXT_13, Awaited::BombTap);
    else
        askForSlot(TextLibrary::TUTORIAL_SPEECH_GAME_TEXT_11, Awaited::SlotTap);
}

void LevelTutorial::askForSlot(std::string_view line, Awaited awaited) {
    m_iTutorialStep = awaited;
    m_bTutorialActive = true;
    m_game.guide().bubble().ShowSpeechBubble(line, 0);
    m_game.guide().showHand(m_screen.m_PowerUps.position() + scaled(HAND_ON_SLOT));
    m_game.bar().pauseBar(true);
}

bool LevelTutorial::onEmptySlot(int slot) {
    if (isSecondLesson() && slot != 0)
        return false;
    if (m_iTutorialStep == Awaited::SlotTap)
        release(Awaited::Purchase);
    return true;
}

void LevelTutorial::onResumed() {
    if (m_iTutorialStep != Awaited::Purchase)
        return;
    // Coins spent on extra time meanwhile may have left too few for the bomb; and a player who backed out of
    // the shop with the back key has chosen not to buy it. Either way the lesson ends rather than waits.
    if (bombsOwned() > 0)
        askForSlot(TextLibrary::TUTORIAL_SPEECH_GAME_TEXT_13, Awaited::BombTap);
    else
        skipSecondLesson();
}

void LevelTutorial::onPowerUpUsed(int kind) {
    if (m_iTutorialStep == Awaited::BombTap && kind == TUTORIAL_OFFER.type)
        finishSecondLesson();
}

void LevelTutorial::finishSecondLesson() {
    release(Awaited::Nothing);
    profile().NextTutorialStage();
    m_screen.m_PowerUps.Enable(true);
}

// A player who cannot buy the bomb plays the rest of the level like any other.
void LevelTutorial::skipSecondLesson() {
    finishSecondLesson();
    prepareLevel();
}

} // namespace zumbary

/*
 * Runs the end of a level as a chain of timed steps queued on m_steps, where cancel drops
 * whichever is pending. GameWon and GameLost share the chain, and m_bLevelSuccess decides which
 * bonuses and achievements a step gives. Play is stopped first, then swaps and time become points
 * and the results go to the profile. From there the dialogs drive it: the answer from the results
 * dialog leads either to a reload or on to the level dialog, which calls LoadLevel when it closes.
 */
#include "level/play/LevelEnding.h"

#include "level/Profile.h"
#include "level/play/LevelInput.h"
#include "level/play/LevelResults.h"
#include "level/play/RisingBar.h"
#include "level/play/Shot.h"
#include "level/screen/GameGrid.h"
#include "level/screen/Launcher.h"
#include "level/screen/SwitchCounter.h"
#include "model/board/LevelRules.h"
#include "model/levels/LevelData.h"
#include "model/services/ZumbaryFlurry.h"
#include "ui/AudioManager.h"
#include "ui/GameScore.h"
#include "ui/Requests.h"
#include "ui/RuduAnimation.h"
#include "ui/SpeechBubble.h"

namespace zumbary {

namespace {

constexpr int SWAP_VALUE = 20;
constexpr int WIN_REMAINING_SCORE_MULTIPLIER = 10;
constexpr int POINTS_PER_SECOND_LEFT = 4 * WIN_REMAINING_SCORE_MULTIPLIER;

// Seconds.
constexpr double LINE_TIME = 1.5;
constexpr double LINE_STEP = 2;
constexpr double BREATH = 0.5;
constexpr double SWAP_CLEAR_SPEED = 0.15;
constexpr double AFTER_SWAPS_WON = 1;
constexpr double AFTER_SWAPS_LOST = 0.1;
constexpr double BEFORE_RESULTS = 1.1;
constexpr double RETURN_STEP = 1.5;
// A closing dialog still holds the slot while its delegate runs.
constexpr double BETWEEN_DIALOGS = 0.3;

// The bar's run to the top takes a second, and one more for each of these that it had left.
constexpr int SECONDS_PER_RUN_SECOND = 50;

} // namespace

void LevelEnding::cancel() {
    m_steps.cancel();
    m_bOutroActive = false;
}

bool LevelEnding::onTap() {
    // Rudu's line is up during two steps. A tap runs the pending one early: first takeBreath,
    // which queues countSwaps half a second later, and if the bubble is still up, a second tap
    // brings on countSwaps, which hides it.
    const bool talking = m_steps.nextIs(&LevelEnding::takeBreath) || m_steps.nextIs(&LevelEnding::countSwaps);
    if (!talking || !m_screen.m_SpeechBubble.bActive())
        return false;
    m_steps.runNext();
    return true;
}

void LevelEnding::GameWon() {
    profile().iLevelPerformanceRank = medalFor(m_game.board().startingFlowers(), m_game.bar().timeBudgetUsed());
    LevelOutro(true);
    playSound("GameWin");
}

void LevelEnding::GameLost() {
    LevelOutro(false);
}

void LevelEnding::LevelOutro(bool won) {
    m_game.stopGame();
    m_bLevelSuccess = won;
    m_bOutroActive = true;
    m_screen.m_SpeechBubble.ShowSpeechBubble(won ? TextLibrary::GAME_RUDU_END_01 : TextLibrary::GAME_RUDU_END_02,
                                             LINE_TIME);
    m_screen.m_RuduAnim.changeAnimation(won ? RuduAnimation::RUDU_STATE_YAY : RuduAnimation::RUDU_STATE_SAD);

    const int total = profile().GetGlobalHighScore();
    reportTotalScore(m_game, total);
    ZumbaryFlurry::levelComplete(m_game.activeLevel() + 1, m_screen.m_GameScore.GetScore(), total, won,
                                 m_game.input().methodName());
    m_steps.then(LINE_STEP, &LevelEnding::takeBreath);
}

void LevelEnding::takeBreath() {
    m_steps.then(BREATH, &LevelEnding::countSwaps);
}

void LevelEnding::countSwaps() {
    m_screen.m_GameGrid.ClearGrid();
    m_screen.m_SpeechBubble.HideSpeechBubble();
    m_screen.m_Launcher.fadeOut();

    SwitchCounter& counter = m_screen.m_SwitchCounter;
    const int swaps = counter.GetSwapsLeft();
    // Given for a lost level too, unlike No_Swaps below.
    if (swaps == 0)
        award(m_game, AchievementRef::All_Swapped_Out);
    if (!m_bLevelSuccess)
        return m_steps.then(AFTER_SWAPS_LOST, &LevelEnding::countTime);

    if (!counter.GetSwapsUsed())
        award(m_game, AchievementRef::No_Swaps);
    counter.ClearSwaps(SWAP_CLEAR_SPEED);
    // With 3 swaps left: 60 points, counted up over 0.45 seconds, and countTime follows after
    // 1.45.
    m_screen.m_GameScore.AddScore(swaps * SWAP_VALUE, swaps * SWAP_CLEAR_SPEED);
    m_steps.then(swaps * SWAP_CLEAR_SPEED + AFTER_SWAPS_WON, &LevelEnding::countTime);
}

void LevelEnding::countTime() {
    RisingBar& bar = m_game.bar();
    const int secondsLeft = static_cast<int>(bar.secondsLeftAtStop());
    const int shots = m_game.shot().numShots();
    // Ends the counting of the swap bonus before the time bonus starts another.
    m_screen.m_GameScore.FinishAddScoreCeremony();

    int runSeconds = 0;
    if (m_bLevelSuccess) {
        m_screen.m_SwitchCounter.FinishClearSwapsCeremony();
        if (bar.timeBudgetUsed() < Constants::ACHIEVEMENT_SPEEDYBEE_TIME)
            award(m_game, AchievementRef::Speedy_Bee);
        if (secondsLeft <= Constants::ACHIEVEMENT_LASTDITCH_TIME)
            award(m_game, AchievementRef::Last_Ditch);
        if (shots <= Constants::ACHIEVEMENT_HOTSHOT_SHOTS)
            award(m_game, AchievementRef::Hot_Shot);
        // Whole seconds decide: with 0.9 left there is neither a run nor a time bonus.
        if (secondsLeft > 0) {
            // 120 seconds left give 1 + 120 / 50 = 3 seconds, and the bonus counts up for just as
            // long.
            runSeconds = 1 + secondsLeft / SECONDS_PER_RUN_SECOND;
            bar.runToTop(runSeconds);
            // A budget of 12.5 left is worth 500 points.
            const int timeBonus = static_cast<int>(bar.timeBudgetLeft() * POINTS_PER_SECOND_LEFT);
            m_screen.m_GameScore.AddScore(timeBonus, runSeconds);
        }
    }
    // The level's shots count as progress, won or lost.
    award(m_game, AchievementRef::Veteran, shots);
    m_steps.then(runSeconds + BEFORE_RESULTS, &LevelEnding::PresentGameOverCeremony);
}

void LevelEnding::PresentGameOverCeremony() {
    ZumbaryPlayer& player = profile();
    player.iTotalLevelScore = m_screen.m_GameScore.GetScore();
    player.iTotalLevelHoney = m_screen.m_GameScore.GetHoney();
    player.bLevelSuccess = m_bLevelSuccess;
    SetLevelResults(m_game);
    m_game.handOverResults();

    // Without a new achievement the results dialog is requested at once; otherwise it waits until
    // the share dialog has closed.
    if (Constants::newlyAchieved.empty())
        return showEndCeremony();
    // The results would store these, but the app may be left at the dialog that comes before them.
    if (m_bLevelSuccess)
        player.storeWinnings(m_game.activeLevel());
    m_game.openDialog(Constants::OVERLAY_SHAREACHIEVEMENTS, {*this, [this] { showEndCeremony(); }});
}

void LevelEnding::showEndCeremony() {
    // Emptied here, on both ways in, or the next ending would offer the same achievements again.
    Constants::newlyAchieved.clear();
    m_game.bar().standStill();
    profile().sendOverallProgress();
    m_game.openDialog(Constants::OVERLAY_END_CEREMONY,
                      {*this, [this](OverlayResult result) { GameOverResumeGame(result.replay); }}, BETWEEN_DIALOGS,
                      weak([this](int kind, double seconds) { m_screen.m_GameScore.EngGameCeremony(kind, seconds); }));
}

void LevelEnding::GameOverResumeGame(bool replay) {
    // A replay stays on this level and leaves the rest of the chain unrun.
    if (replay)
        return m_game.ReloadLevel();
    m_game.returnToStart();
    m_steps.then(RETURN_STEP, &LevelEnding::hideBoard);
}

void LevelEnding::hideBoard() {
    m_screen.m_GameGrid.HideGrid();
    m_steps.then(BOARD_SCROLL_TIME, &LevelEnding::showNextOverlay);
}

void LevelEnding::showNextOverlay() {
    // After a loss the level cursor stays where it is.
    if (m_bLevelSuccess)
        LevelData::RetInstance().NextIslandLevel();
    // isRunning turns false here, though the step that opens the level dialog is still to come.
    m_bOutroActive = false;
    m_steps.then(BREATH, &LevelEnding::showLevelOverlay);
}

void LevelEnding::showLevelOverlay() {
    Constants::bJustRemove = true;
    m_game.openDialog(Constants::OVERLAY_LEVEL, {*this, [this] { m_game.LoadLevel(); }}, BETWEEN_DIALOGS);
}

} // namespace zumbary

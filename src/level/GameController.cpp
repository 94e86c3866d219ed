/*
 * Joins the play screen to the parts that run a level, and takes a level through loading, play,
 * pause and replay. When both loading signals are in, the m_loadLevel timer is started; LoadLevel
 * fills the screen from the level's record and hands over to the tutorial or the introduction.
 * StartGame and stopGame switch play on and off, and ReloadLevel stops, clears and starts the
 * timer again. m_bGamePaused and m_dialogOpen keep pauses and dialogs from getting in each other's
 * way.
 */
#include "level/GameController.h"

#include "engine/display/Button.h"
#include "level/Profile.h"
#include "level/play/Ammunition.h"
#include "level/play/HoneyCellSchedule.h"
#include "level/play/LevelEnding.h"
#include "level/play/LevelInput.h"
#include "level/play/LevelIntroduction.h"
#include "level/play/PowerUpEffects.h"
#include "level/play/RisingBar.h"
#include "level/play/Shot.h"
#include "level/screen/GameBoardBG.h"
#include "level/screen/GameGrid.h"
#include "level/screen/LaserGuide.h"
#include "level/screen/Launcher.h"
#include "level/screen/PowerUps.h"
#include "level/screen/SwitchCounter.h"
#include "level/tutorial/LevelTutorial.h"
#include "level/tutorial/TutorialGuide.h"
#include "level/tutorial/TutorialHints.h"
#include "model/board/LevelRules.h"
#include "model/levels/LevelData.h"
#include "model/services/ZumbaryFlurry.h"
#include "ui/AudioManager.h"
#include "ui/GameScore.h"
#include "ui/Requests.h"
#include "ui/RuduAnimation.h"
#include "ui/ScorePopUp.h"
#include "ui/SpeechBubble.h"

namespace zumbary {

namespace {
// Loading is complete once the frame is on the stage and a moment has passed, in either order.
constexpr int LOADING_SIGNALS = 2;
constexpr double SETTLING_TIME = 0.2;
constexpr double FIRST_LEVEL_DELAY = 0.3;
constexpr double BOARD_ARRIVAL_TIME = 2.5 * BOARD_SCROLL_TIME;
constexpr double REPLAY_DELAY = 2;
} // namespace

// The parts are built in this order and destroyed in reverse. m_parts is not set until all of them
// exist, so a part's constructor must not reach for another part through the controller's
// accessors.
struct GameController::Parts {
    explicit Parts(GameController& owner) : game(owner) {}

    // Stays first, because the initialisers below pass it on.
    GameController& game;
    RisingBar bar{game};
    Ammunition ammunition{game};
    Shot shot{game};
    PowerUpEffects powerUpEffects{game};
    HoneyCellSchedule honeyCells{game};
    LevelInput input{game};
    LevelIntroduction introduction{game};
    LevelEnding ending{game};
    TutorialGuide guide{game};
    LevelTutorial tutorial{game};
    TutorialHints hints{game};
};

namespace {
// The refund comes first, for the slots fill themselves from the stock as they are built.
PlayScreen& buildScreen(Sprite& parent) {
    LevelTutorial::refundUnusedBomb();
    return parent.add<PlayScreen>();
}
} // namespace

GameController::GameController() : m_screen(buildScreen(*this)), m_parts(std::make_unique<Parts>(*this)) {
    m_screen.m_PauseButton.onTriggered(*this, [this] { TriggerPause(); });
    m_screen.m_GameBoardBG.SetLoadingCompleteDelegate([this] { LoadingComplete(); });
    // Owned by the controller, so the call is dropped if the controller goes before the time is
    // up.
    delayedCall(*this, SETTLING_TIME, [this] { LoadingComplete(); });
}

// Parts is complete only here, and the unique_ptr needs the complete type to delete it.
GameController::~GameController() = default;

void GameController::LoadingComplete() {
    // Only the second signal passes: the count is 1 at the first, 2 at the second, and a third
    // would be turned away again.
    if (++m_iLoadingProgress != LOADING_SIGNALS)
        return;
    m_loadLevel.start(FIRST_LEVEL_DELAY);
    m_screen.addTouchListener(*this, [this](const Touch& touch) { onTouch(touch); });
    AudioManager::RetInstance().PlayRandomMusic(
        {"Game_Background", "GameBackground2", "GameBackground3", "GameBackground4"});
    playSound("GameOpens");
}

void GameController::onDispose() {
    // The pause holds tweens on the whole clock, so leaving without this would keep those of other
    // owners frozen too.
    if (m_bGamePaused)
        resumeAllTweens();
    ScorePopUp::destroyInstance();
    AudioManager::RetInstance().StopMusic();
}

void GameController::onTouch(const Touch& touch) {
    input().onTouch(touch);
}

void GameController::LoadLevel() {
    const LevelData& levels = LevelData::RetInstance();
    const ZumbaryLevel* record = levels.GetLevelData(levels.iActiveLevel);
    iActiveLevel = levels.iActiveLevel;
    // A level without a record is played with a default one, so the code below needs no null
    // check.
    currentLevelData = record ? *record : ZumbaryLevel{};
    m_resultsHandedOver = false;

    levels.noteAsLastPlayed();
    profile().InitLevelData();
    // The index counts from 0 and the report from 1: index 0 is reported as level 1.
    ZumbaryFlurry::levelStarted(iActiveLevel + 1);

    m_screen.m_Launcher.startLevel();
    m_screen.m_GameGrid.LoadGrid(currentLevelData);
    m_screen.m_GameScore.Reset();
    m_screen.m_SwitchCounter.Init(swapsFor(currentLevelData, ownsUpgrade(Constants::UPGRADE_SWAPSYDOODAH)));
    m_screen.m_PowerUps.UpdatePowerUpSlots();

    // Exactly one of the two opens the level, and each waits for the same arrival time.
    if (tutorial().prepareLevel())
        tutorial().startAfter(BOARD_ARRIVAL_TIME);
    else
        introduction().startAfter(BOARD_ARRIVAL_TIME);
}

void GameController::StartGame() {
    m_bGameActive = true;
    bar().start();
    shot().startLevel();
    // stopGame switches the laser off, so the gear has to bring it back at each start.
    if (wearsGear(Constants::CUSTOM_GEAR_07))
        m_screen.m_Launcher.laser().ShowLaserPowerUp();
    m_screen.m_SpeechBubble.HideSpeechBubble();
}

// Ends play but leaves clearing the grid, the score and the counter to the caller, as ReloadLevel
// does.
void GameController::stopGame() {
    m_bGameActive = false;
    introduction().cancel();
    tutorial().cancel();
    hints().cancel();
    guide().dismiss();
    honeyCells().cancel();
    // A lost level ends here as a won one does: with no hint or lesson step over its ending, so this reset
    // makes none of the checks that follow a landing.
    shot().ResetProjectile();
    bar().stop();
    m_screen.m_Launcher.laser().switchOff();
}

// ReloadLevel calls this after stopGame, so the bar has been stopped before it is sent back down.
void GameController::returnToStart() {
    bar().returnToBottom();
    m_screen.m_Launcher.returnToRest();
    ammunition().putAway();
}

void GameController::ReloadLevel() {
    // With no grid loaded there is nothing to replay, and a load that is already pending keeps its
    // time.
    if (!m_screen.m_GameGrid.isLoaded())
        return;
    ending().cancel();
    // A delayed dialog belongs to the level being left and would otherwise open over the new one.
    // Its closing callback will not come once the request is cancelled, so m_dialogOpen is cleared
    // by hand.
    m_dialogRequest.cancel();
    m_dialogOpen = false;
    m_resultsHandedOver = false;
    stopGame();

    m_screen.m_SpeechBubble.HideSpeechBubble();
    m_screen.m_GameGrid.ClearGrid();
    m_screen.m_GameGrid.HideGrid();
    m_screen.m_SwitchCounter.Reset();
    m_screen.m_GameScore.Reset();
    m_screen.m_RuduAnim.changeAnimation(RuduAnimation::RUDU_STATE_CHEER);
    tutorial().lockPowerUps();
    returnToStart();
    // Restarting the timer replaces a pending load, so two replays in a row still load once.
    m_loadLevel.start(REPLAY_DELAY);
}

void GameController::TriggerPause() {
    // Also true while a dialog is only scheduled, since openDialog sets the flag before its delay.
    if (m_dialogOpen)
        return;
    // Between two levels there is nothing to hold: the next level's dialog takes the pause dialog's place.
    if (!m_resultsHandedOver)
        PauseGame(true);
    // Comes after the pause, which holds only the tweens that exist by then; those made from here
    // on, such as the overlay's own, still run.
    requestOverlay(*this, {Constants::OVERLAY_PAUSE,
                           {*this, [this](OverlayResult result) { PauseResumeGame(result.pauseCode); }}});
}

void GameController::PauseGame(bool pause) {
    // Asking twice for the same state does nothing. After a pause dialog between two levels, which
    // held nothing, PauseGame(false) therefore wakes nothing.
    if (std::exchange(m_bGamePaused, pause) == pause)
        return;
    m_screen.m_PauseButton.setVisible(!pause);
    if (pause)
        return pauseAllTweens();
    resumeAllTweens();
    // Has to come last: resumeAllTweens also wakes what was paused singly, and would undo a hold
    // set before it.
    bar().applyHolds();
}

void GameController::PauseResumeGame(int code) {
    // Released before a restart as well, or the new level would begin with m_bGamePaused set and
    // the pause button hidden.
    PauseGame(false);
    m_screen.m_PowerUps.UpdatePowerUpSlots();
    tutorial().onResumed();
    if (code == Constants::PAUSE_DELEGATE_RESTART)
        ReloadLevel();
}

// The flag goes up at once, even for a delayed dialog, so no pause can slip in before it opens.
void GameController::openDialog(std::string_view ref, RemoveDelegate closed, double delay, CeremonyDelegate ceremony) {
    m_dialogOpen = true;
    // The flag falls before `closed` runs, because `closed` may open the next dialog. In the other
    // order, that dialog's flag would be wiped out.
    const RemoveDelegate onClosed{*this, [this, closed = std::move(closed)](OverlayResult result) {
                                      m_dialogOpen = false;
                                      closed(result);
                                  }};
    // The request owns a copy of `ref`, which is only a view and may be gone when the delay ends.
    const Callback request = [this, wanted = OverlayRequest{std::string(ref), onClosed, std::move(ceremony)}] {
        requestOverlay(*this, wanted);
    };
    // The delay runs on m_dialogRequest so that ReloadLevel can cancel it.
    if (delay > 0)
        m_dialogRequest.start(delay, request);
    else
        request();
}

const Board& GameController::board() const {
    return m_screen.m_GameGrid.board();
}

// Const, yet it returns a part that can be changed, as constness does not pass through the
// unique_ptr. The same holds for the accessors below.
RisingBar& GameController::bar() const {
    return m_parts->bar;
}

Ammunition& GameController::ammunition() const {
    return m_parts->ammunition;
}

Shot& GameController::shot() const {
    return m_parts->shot;
}

PowerUpEffects& GameController::powerUpEffects() const {
    return m_parts->powerUpEffects;
}

HoneyCellSchedule& GameController::honeyCells() const {
    return m_parts->honeyCells;
}

LevelInput& GameController::input() const {
    return m_parts->input;
}

LevelIntroduction& GameController::introduction() const {
    return m_parts->introduction;
}

LevelEnding& GameController::ending() const {
    return m_parts->ending;
}

TutorialGuide& GameController::guide() const {
    return m_parts->guide;
}

LevelTutorial& GameController::tutorial() const {
    return m_parts->tutorial;
}

TutorialHints& GameController::hints() const {
    return m_parts->hints;
}

} // namespace zumbary

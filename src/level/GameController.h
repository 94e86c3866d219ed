// Plays level after level on one play screen. It loads the level at the level cursor, starts, pauses and
// replays it, and opens its dialogs; everything else is the job of one of its parts.
//
// A level goes: LoadLevel, the introduction (or a tutorial), StartGame, play, the ending with its dialogs,
// and LoadLevel again. There is no frame loop: all that happens is a tween, a timer or a touch.
#pragma once

#include "engine/display/Sprite.h"
#include "engine/tween/Timer.h"
#include "model/levels/ZumbaryLevel.h"
#include "ui/OverlayRequest.h"

namespace zumbary {

class Ammunition;
class Board;
class HoneyCellSchedule;
class LevelEnding;
class LevelInput;
class LevelIntroduction;
class LevelTutorial;
class PlayScreen;
class PowerUpEffects;
class RisingBar;
class Shot;
class TutorialGuide;
class TutorialHints;

class GameController final : public Sprite {
public:
    GameController();
    ~GameController() override;

    // Ends everything that the level has started, from any state, and lifts its pause.
    void destroy() { dispose(); }
    void onTouch(const Touch& touch);

    void LoadLevel();
    // Starts the bar; from now on flowers can be fired.
    void StartGame();
    // Stops play where it is, for an ending or a replay.
    void stopGame();
    // Brings the bar and the launcher back to where a level begins.
    void returnToStart();
    // Clears the board and loads the same level again, recording nothing.
    void ReloadLevel();

    // Pauses the level and opens the pause dialog, unless another dialog has the player's attention.
    void TriggerPause();
    // Holds, or lets go of, every tween and timer of the app.
    void PauseGame(bool pause);
    // What the pause dialog and the power-up shop call when they close.
    void PauseResumeGame(int code);
    // Opens a dialog other than the pause dialog, after `delay` seconds if that is above 0. From now until it
    // closes, the level cannot be paused: the dialog would stand still, or find its slot taken.
    void openDialog(std::string_view ref, RemoveDelegate closed, double delay = 0, CeremonyDelegate ceremony = {});
    // From the hand-over of the results until the next level, touches mean nothing.
    void handOverResults() { m_resultsHandedOver = true; }

    bool isGameActive() const { return m_bGameActive; }
    bool takesTouches() const { return !m_bGamePaused && !m_resultsHandedOver; }
    int activeLevel() const { return iActiveLevel; }
    const ZumbaryLevel& level() const { return currentLevelData; }
    const Board& board() const;

    PlayScreen& screen() const { return m_screen; }
    RisingBar& bar() const;
    Ammunition& ammunition() const;
    Shot& shot() const;
    PowerUpEffects& powerUpEffects() const;
    HoneyCellSchedule& honeyCells() const;
    LevelInput& input() const;
    LevelIntroduction& introduction() const;
    LevelEnding& ending() const;
    TutorialGuide& guide() const;
    LevelTutorial& tutorial() const;
    TutorialHints& hints() const;

private:
    struct Parts;

    void LoadingComplete();
    void onDispose() override;

    PlayScreen& m_screen;
    std::unique_ptr<Parts> m_parts;
    ZumbaryLevel currentLevelData;
    int iActiveLevel = 0;
    int m_iLoadingProgress = 0;
    Timer m_loadLevel{*this, [this] { LoadLevel(); }};
    Timer m_dialogRequest{*this};
    bool m_bGameActive = false;
    bool m_bGamePaused = false;
    bool m_resultsHandedOver = false;
    bool m_dialogOpen = false;
};

} // namespace zumbary

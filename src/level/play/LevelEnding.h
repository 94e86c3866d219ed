// The end of a level, won or lost, and the way to the next: Rudu's words, the bonuses for swaps and time,
// the results written to the profile, the dialogs that show them, and the next level's dialog. Its steps stand
// in the order in which they run.
#pragma once

#include "level/LevelPart.h"
#include "ui/Steps.h"

namespace zumbary {

class LevelEnding final : public LevelPart {
public:
    using LevelPart::LevelPart;

    void GameWon();
    void GameLost();
    void cancel();
    bool isRunning() const { return m_bOutroActive; }
    bool isWon() const { return m_bLevelSuccess; }
    // True if the tap has dismissed Rudu's line.
    bool onTap();

private:
    void LevelOutro(bool won);
    void takeBreath();
    void countSwaps();
    void countTime();
    void PresentGameOverCeremony();
    void showEndCeremony();
    void GameOverResumeGame(bool replay);
    void hideBoard();
    void showNextOverlay();
    void showLevelOverlay();

    Steps<LevelEnding> m_steps{*this};
    bool m_bOutroActive = false;
    bool m_bLevelSuccess = false;
};

} // namespace zumbary

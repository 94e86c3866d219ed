// The lessons of a new player's first two levels. The first teaches tapping to shoot and matching; the second
// swapping, and buying and using a power-up. The rest of the level tells it what the player does, and it moves on
// when that is what it was waiting for. A lesson starts afresh with every load of its level.
#pragma once

#include "level/LevelPart.h"

namespace zumbary {

class LevelTutorial final : public LevelPart {
public:
    explicit LevelTutorial(GameController& game);

    // For a player who left the second lesson between buying the bomb and using it.
    static void refundUnusedBomb();

    // Reads the player's stage, sets the controls up for it, and tells whether this level is a lesson.
    bool prepareLevel();
    void lockPowerUps();
    void startAfter(double seconds);
    // The second lesson's beginning, once the introduction is over.
    void askForSwap();
    void cancel();

    bool isFirstLesson() const { return m_iTutorialActiveStage == Constants::TUTORIAL_STAGE_02_LEVEL; }
    bool isSecondLesson() const { return m_iTutorialActiveStage == Constants::TUTORIAL_STAGE_03_LEVEL; }
    // A step waits for the player, who cannot aim by dragging or fire meanwhile, unless it waits for a shot.
    bool isWaiting() const { return m_bTutorialActive; }
    // The first lesson deals the flowers that its board is made for.
    bool fixesFlowers() const { return isFirstLesson() && m_iTutorialStep <= Awaited::FirstMatch; }
    bool leavesRoomForHints() const;

    void onTap();
    // Whether the shot may be fired.
    bool onShotWanted();
    void onMatch();
    void onSwapWanted();
    // The next flower has come up, and there is no hint to show.
    void onTurn();
    // Whether the shop may open.
    bool onEmptySlot(int slot);
    void onResumed();
    void onPowerUpUsed(int kind);

private:
    // The steps, each named after what it waits for, in the order in which they come.
    enum class Awaited {
        Start,
        FirstMatch,
        MatchingLine,
        SecondShot,
        SecondMatch,
        LastLine,
        SwapTap,
        SomeShots,
        SlotTap,
        Purchase,
        BombTap,
        Nothing
    };

    void StartGameTutorial();
    void explainControls();
    void explainTapping();
    void explainMatching();
    void explainGoal();
    void askForShot(Point place, Awaited awaited);
    void askForSlot(std::string_view line, Awaited awaited);
    void release(Awaited awaited);
    void finishSecondLesson();
    void skipSecondLesson();

    int m_iTutorialActiveStage = Constants::TUTORIAL_COMPLETED;
    Awaited m_iTutorialStep = Awaited::Nothing;
    Timer m_nextStep{*this};
    Timer m_holdBar{*this};
    bool m_bTutorialActive = false;
};

} // namespace zumbary

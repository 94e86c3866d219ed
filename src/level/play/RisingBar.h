// The bar that carries the launcher: the level's clock and the way to lose it. It rises at a steady pace,
// is pushed back by a scroll or by bought time, and stands still under ice or while a tutorial talks. The
// time budget, by which medal and bonus are reckoned, runs and stops with it but is never given time back.
#pragma once

#include "level/LevelPart.h"

#include <optional>

namespace zumbary {

class BarIce;

class RisingBar final : public LevelPart {
public:
    explicit RisingBar(GameController& game);

    // Starts the rise and the time budget from the bottom.
    void start();
    // Stops both for good and lets any ice melt. What was left of them can still be read.
    void stop();
    // The moves outside play.
    void runToTop(double seconds);
    void returnToBottom();
    void standStill();

    // In board units, on screen.
    double y() const;
    // There is room to swipe under it.
    bool hasRoomBelow() const;
    // Of the rise as it was when it stopped; 0 if the bar was being pushed back just then.
    double secondsLeftAtStop() const { return m_secondsLeftAtStop; }
    double timeBudgetLeft() const { return m_nRemainingLevelTime; }
    double timeBudgetUsed() const { return m_game.level().iBarSpeed - m_nRemainingLevelTime; }

    bool meetsFlowers() const { return meetsFlowersAt(effectiveY()); }
    // Pauses the level and offers extra time, as a last chance.
    void HandleBarCollision();
    // Moves the bar down with a board that has scrolled by that many rows.
    void ExtraScrollTime(int rows);

    // The ice bomb.
    void FreezeBar();
    // A tutorial's hold.
    void pauseBar(bool hold);
    // Stops the bar again if it is held or frozen: resuming the app's tweens has set it going. A tutorial's
    // hold also stops a wait at the bottom; ice lets it run.
    void applyHolds();

private:
    void StartBarMovement(double seconds, double delay = 0);
    void UpdateBar();
    void warnRudu();
    bool meetsFlowersAt(double barY) const;
    void TriggerGameOver(int secondsBought);
    void ExtraTimePurchased(int secondsBought);
    void pushBackTo(double seconds, double wait);
    void moveTo(double pixelY, double seconds);
    // A bar that is being pushed back counts as having arrived: a flower that lands meanwhile must not
    // cost the player the time that was just bought.
    double effectiveY() const { return m_pushedBackToY.value_or(y()); }
    double secondsToTop() const;
    void setRunning(bool running);
    void UnFreezeBar();
    void CleanUpFreeze();

    // In the play screen's pixels.
    const double m_nBarYTop;
    const double m_nBarYBottom;
    const double failDistance;

    Tween m_BarTween; // Not active while the bar is being pushed back.
    Tween m_BarTimeTween;
    std::optional<double> m_pushedBackToY;
    double m_nRemainingLevelTime = 0;
    double m_secondsLeftAtStop = 0;
    double m_nBarLookAhead = 0;
    Ref<BarIce> m_FreezeBarIce; // There for as long as the bar is frozen.
    Timer m_melt{*this};
    Timer m_freezeEnd{*this};
    bool m_bBarPaused = false;
    bool m_bNearlyOver = false;
};

} // namespace zumbary

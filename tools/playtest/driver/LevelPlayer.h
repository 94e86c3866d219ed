// Plays the level that is on screen by real touches, with whichever aiming scheme the player has chosen. It reads
// the board as a player sees it, takes its shots from the shot chooser, and does what a tutorial asks of it, also
// in the shop. It buys no extra time and uses no power-up of its own accord.
#pragma once

#include "engine/Owner.h"
#include "playtest/driver/Playtest.h"

namespace zumbary {

class GameController;
struct Turn;

class LevelPlayer final {
public:
    // Waits for the game screen.
    explicit LevelPlayer(Driver& game);
    LevelPlayer(Driver& game, GameController& level);

    // Plays until Rudu announces the end of the level, and tells whether it was won. A level that is still
    // loading, or being introduced, is waited for. The ending and its dialogs are left to the caller.
    bool playLevel();
    // Fires nothing more than the tutorials ask for, and declines the last chance.
    void loseLevel();

    // Waits until a flower can be fired, following any tutorial on the way. False if the level ends first.
    bool waitForTurn();
    // Radians from straight up, positive to the right.
    void shoot(double angle);
    void swap();
    // One move of the shot chooser's.
    void takeTurn();

    bool mayFire() const;
    // Makes the touch that a tutorial or a dialog is waiting for, if there is one to make just now.
    bool obey();

    GameController& controller() const;

private:
    bool tapTheHand();
    void swipeTo(double angle);
    Turn turn() const;

    Driver& m_game;
    Ref<GameController> m_controller;
};

} // namespace zumbary

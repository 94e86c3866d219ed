// Plays in turns: a fit of random taps, drags, fingers, keys, trips to the background and restarts, and then an
// errand on which a Traveller must get somewhere by touches from whatever state the fit has left. The errands take
// the fits to every part of the game, and one that cannot be run shows a state from which no touch leads on.
#pragma once

#include "engine/Random.h"
#include "playtest/driver/ProfileWatch.h"
#include "playtest/driver/Traveller.h"

#include <set>

namespace zumbary {

class Places;

class Monkey final {
public:
    Monkey(Playtest& game, Places& places, std::uint64_t seed, std::ostream* trace);

    // One fit and one errand. Throws std::runtime_error on a fault.
    void takeTurn();
    // With a server that behaves, all that has piled up must get through.
    void emptyServerQueue();
    void note(std::string_view move);

private:
    struct Prank;

    void throwFit();
    void tapAnywhere();
    void tapControl();
    void tapTwoControls();
    void tapTwice();
    void interruptTap();
    void dragAnywhere();
    void moveFinger();
    void turnWheel();
    void pressBack();
    void pressMenu();
    void goToBackground();
    void dawdle();
    void stutter();
    void restart();
    void kill();

    void runErrand();
    void visitMap();
    void playLevel(int id, Traveller::Intent intent);
    void travel(std::string_view aim, const std::function<bool()>& arrived);
    int chooseLevel();

    Point anywhere();
    Point anyControl();
    bool chance(double share) { return m_random.next() < share; }
    void liftFingers();
    void look();

    Playtest& m_game;
    Places& m_places;
    Random m_random;
    std::ostream* m_trace;
    Traveller m_traveller{m_game};
    ProfileWatch m_watch{m_game};
    std::set<int> m_fingersDown;
    double m_nextLook = 0;
};

} // namespace zumbary

/*
 * Plays the game at random in turns: a fit of pranks, then an errand with an aim. Pranks send
 * touches, keys and pauses with no regard for the screen's state; errands give m_traveller a goal
 * and move on until a condition holds. m_watch checks after either half, and look() paints and
 * inspects the screen along the way, throwing if a level runs on under a dialog. Choices come from
 * m_random, so adding or moving a draw changes what a seed plays.
 */
#include "playtest/monkey/Monkey.h"

#include "app/MenuController.h"
#include "catalogue/Constants.h"
#include "engine/display/Button.h"
#include "level/GameController.h"
#include "level/play/LevelEnding.h"
#include "model/profile/ZumbaryPlayer.h"
#include "playtest/driver/Whereabouts.h"
#include "playtest/monkey/Places.h"

#include <numeric>
#include <ostream>

namespace zumbary {

using namespace Constants;

namespace {

constexpr int MOST_PRANKS_IN_A_FIT = 80;
constexpr int FINGERS = 5; // The first is the one that taps and drags.
constexpr double LOOK_INTERVAL = 0.5;
constexpr int TRIPS_TO_EMPTY_QUEUE = 3;
constexpr double DAY = 24 * 3600;

// Controls that are no buttons go by these names.
constexpr std::array<std::string_view, 7> CONTROL_NAMES{
    "PowerUp", "NextProjectileCounter", "shopButton", "level", "land", "playbutton", "socialbutton"};
constexpr std::array MAP_BUTTONS{"shopButton", "awardsButton", "settingsButton", "inboxButton", "plusButton"};

// A button by type, or an object whose name begins with a listed one, so "level" matches "level7"
// as well.
bool isControl(const DisplayObject& object) {
    return dynamic_cast<const Button*>(&object) ||
           std::ranges::any_of(CONTROL_NAMES, [&](std::string_view name) { return object.name().starts_with(name); });
}

ZumbaryPlayer& player() {
    return ZumbaryPlayer::RetInstance();
}

} // namespace

// A move for throwFit(), drawn in proportion to its weight.
struct Monkey::Prank {
    std::string_view name;
    int weight;
    void (Monkey::*play)();
};

Monkey::Monkey(Playtest& game, Places& places, std::uint64_t seed, std::ostream* trace)
    : m_game(game), m_places(places), m_random(seed), m_trace(trace) {}

void Monkey::takeTurn() {
    throwFit();
    m_watch.check();
    runErrand();
    m_watch.check();
}

// endl flushes, so the trace holds the last move even if the game crashes during it.
void Monkey::note(std::string_view move) {
    if (m_trace)
        *m_trace << m_game.secondsPlayed() << ' ' << move << std::endl;
}

// The picture is dropped, but painting it runs code that nothing else does.
void Monkey::look() {
    // Paints at most once in LOOK_INTERVAL of game time, as the calls come after each prank and at
    // each check of a journey.
    if (m_game.secondsPlayed() < m_nextLook)
        return;
    m_nextLook = m_game.secondsPlayed() + LOOK_INTERVAL;
    m_places.look(m_game.stage());
    m_game.engine().render(Redraw::Always);

    const GameController* level = m_traveller.level();
    if (level && level->isGameActive() && level->takesTouches() && screenController(m_game.stage())->overlay())
        throw std::runtime_error("the level runs on under a dialog");
}

// The fits

void Monkey::throwFit() {
    static constexpr std::array PRANKS{
        Prank{"tap", 180, &Monkey::tapAnywhere},
        Prank{"control", 300, &Monkey::tapControl},
        Prank{"two controls", 100, &Monkey::tapTwoControls},
        Prank{"double tap", 50, &Monkey::tapTwice},
        Prank{"interrupted tap", 30, &Monkey::interruptTap},
        Prank{"drag", 70, &Monkey::dragAnywhere},
        Prank{"finger", 110, &Monkey::moveFinger},
        Prank{"wheel", 10, &Monkey::turnWheel},
        Prank{"back", 15, &Monkey::pressBack},
        Prank{"menu", 20, &Monkey::pressMenu},
        Prank{"background", 25, &Monkey::goToBackground},
        Prank{"dawdle", 140, &Monkey::dawdle},
        Prank{"stutter", 16, &Monkey::stutter},
        Prank{"restart", 2, &Monkey::restart},
        Prank{"kill", 2, &Monkey::kill},
    };
    // Summed from the table, here 1070, so a new prank needs no other change.
    const int total = std::transform_reduce(PRANKS.begin(), PRANKS.end(), 0, std::plus(), std::mem_fn(&Prank::weight));

    // From 0 to 79 pranks.
    for (int left = m_random.below(MOST_PRANKS_IN_A_FIT); left > 0; --left) {
        const Prank* prank = PRANKS.data();
        // Walks the table until the lot falls within a weight: 500 loses 180 and then 300, and the
        // 20 left are under 100, which means two controls. A lot below the total cannot run off
        // the end.
        for (int lot = m_random.below(total); lot >= prank->weight; ++prank)
            lot -= prank->weight;
        note(prank->name);
        (this->*prank->play)();
        if (!m_game.running()) // The back key leaves the app from the map.
            restart();
        look();
    }
    // Fingers left down by moveFinger() must not reach into the errand that follows.
    liftFingers();
}

Point Monkey::anywhere() {
    const Rect screen = m_game.stage().viewport();
    return {m_random.between(0, screen.width), m_random.between(0, screen.height)};
}

Point Monkey::anyControl() {
    std::vector<Sighting> controls = objectsOnScreen(m_game.stage());
    std::erase_if(controls, [](const Sighting& sighting) { return !isControl(*sighting.object); });
    // Tries controls in random order until one has a point to touch. One without is struck off, so
    // the loop ends, and when none is left any point on the screen will do.
    while (!controls.empty()) {
        const auto chosen = controls.begin() + m_random.below(std::ssize(controls));
        if (const auto point = touchPoint(m_game.stage(), *chosen)) {
            note("  at @" + chosen->object->name() + " " + std::to_string(std::lround(point->x)) + " " +
                 std::to_string(std::lround(point->y)));
            return *point;
        }
        controls.erase(chosen);
    }
    return anywhere();
}

void Monkey::tapAnywhere() {
    m_game.tap(anywhere());
}

void Monkey::tapControl() {
    m_game.tap(anyControl());
    m_game.wait(m_random.between(0, 0.5));
}

// Both are lifted within one frame, or a few frames apart.
void Monkey::tapTwoControls() {
    const std::array points{anyControl(), anyControl()};
    for (const int finger : {0, 1})
        m_game.touch(TouchPhase::Began, points[finger], finger);
    m_game.step();
    for (const int finger : {0, 1}) {
        m_game.touch(TouchPhase::Ended, points[finger], finger);
        m_game.wait(chance(0.5) ? 0 : m_random.between(0, 0.4));
    }
}

void Monkey::tapTwice() {
    const Point point = anyControl();
    m_game.drag(point, point, 0);
    m_game.drag(point, point, 0);
}

// A key or the background comes while the finger is down, or before the press has taken effect.
void Monkey::interruptTap() {
    constexpr std::array INTERRUPTIONS{&Monkey::pressBack, &Monkey::pressMenu, &Monkey::goToBackground};
    const Point point = anyControl();
    const bool lifted = chance(0.5);
    m_game.touch(TouchPhase::Began, point);
    if (lifted)
        m_game.touch(TouchPhase::Ended, point);
    (this->*INTERRUPTIONS[m_random.below(INTERRUPTIONS.size())])();
    // The back key may have ended the game, so the finger is lifted only if it still runs.
    if (!lifted && m_game.running())
        m_game.touch(TouchPhase::Ended, point);
}

void Monkey::dragAnywhere() {
    const Point from = chance(0.3) ? anyControl() : anywhere();
    const Point to = anywhere();
    m_game.drag(from, to, m_random.between(0, 0.6));
}

// These fingers stay down while other things happen.
void Monkey::moveFinger() {
    const int finger = 1 + m_random.below(FINGERS - 1);
    const Point point = chance(0.5) ? anyControl() : anywhere();
    // insert() tells whether the finger was up. So Began comes first, and a finger already down
    // moves 4 times in 10 and is lifted otherwise.
    if (m_fingersDown.insert(finger).second) {
        m_game.touch(TouchPhase::Began, point, finger);
    } else if (chance(0.4)) {
        m_game.touch(TouchPhase::Moved, point, finger);
    } else {
        m_game.touch(TouchPhase::Ended, point, finger);
        m_fingersDown.erase(finger);
    }
}

// Lets go at random points, so a release need not fall where the press did. exchange() empties the
// set before the touches are sent.
void Monkey::liftFingers() {
    for (const int finger : std::exchange(m_fingersDown, {}))
        m_game.touch(TouchPhase::Ended, anywhere(), finger);
}

void Monkey::turnWheel() {
    const Point point = anywhere();
    m_game.engine().wheel(point, m_random.between(-10, 10));
}

void Monkey::pressBack() {
    m_game.key(Key::Back);
}

void Monkey::pressMenu() {
    m_game.key(Key::Menu);
}

void Monkey::goToBackground() {
    m_game.background();
    m_game.wait(chance(0.5) ? 0 : m_random.between(0, 8));
    m_game.foreground();
}

void Monkey::dawdle() {
    m_game.wait(m_random.between(0, chance(0.2) ? 5 : 1));
}

// One long frame, as on a busy machine.
void Monkey::stutter() {
    m_game.platform().step(m_game.engine(), m_random.between(0.05, 0.5));
}

// Half the time with no delay, otherwise with up to three days, in seconds.
void Monkey::restart() {
    m_watch.restart(chance(0.5) ? 0 : m_random.between(0, 3 * DAY));
}

void Monkey::kill() {
    m_watch.killAndRestart();
}

// The errands

void Monkey::runErrand() {
    m_traveller.headForMap();
    travel("the profile", [] { return player().bLoadingComplete(); });
    // One draw settles two questions: below 0.25 the errand is the map, if the tutorial is done;
    // above 0.9 a level is played to lose, and in all other cases to win.
    const double lot = m_random.next();
    if (lot < 0.25 && player().GetTutorialCompleted())
        visitMap();
    else
        playLevel(chooseLevel(), lot > 0.9 ? Traveller::Intent::Lose : Traveller::Intent::Win);

    // It goes on for a while, so that the next fit may begin at any moment of what follows.
    if (chance(0.6)) {
        note("go on");
        const double end = m_game.secondsPlayed() + m_random.between(0, 20);
        if (chance(0.5))
            m_traveller.headForMap();
        else
            m_traveller.headForLevel(chooseLevel());
        travel("anything", [&] { return m_game.secondsPlayed() >= end; });
    }
}

// Each change of screen sends the queue on its way.
void Monkey::emptyServerQueue() {
    const auto isEmpty = [] { return player().getServerQueries().empty(); };
    // Waits before each trip and stops as soon as the queue is empty. The wait after the loop
    // judges the third trip.
    for (int trip = 0; trip < TRIPS_TO_EMPTY_QUEUE && !m_game.waitUntil(isEmpty); ++trip) {
        // It does not matter if playLevel() returns with the level still in play: the way to the
        // map changes the screen all the same.
        playLevel(0, Traveller::Intent::Win);
        m_traveller.headForMap();
        travel("the map", [this] { return m_traveller.isOnMap(); });
    }
    if (!m_game.waitUntil(isEmpty))
        throw std::runtime_error("the server's queue is stuck at " + player().getServerQueries().front().query);
}

// Wraps the test so that look() runs whenever the traveller asks whether it has arrived, which
// covers journeys as throwFit() covers pranks.
void Monkey::travel(std::string_view aim, const std::function<bool()>& arrived) {
    m_traveller.moveUntil(aim, [&] {
        look();
        return arrived();
    });
}

void Monkey::visitMap() {
    note("errand: the map");
    travel("the map", [this] { return m_traveller.isOnMap(); });
    m_game.tap(Target::named(MAP_BUTTONS[m_random.below(MAP_BUTTONS.size())]));
    // Long enough for look() to be due again, so that what the tap brought up is painted.
    m_game.wait(LOOK_INTERVAL);
    look();
}

int Monkey::chooseLevel() {
    // Mostly the next level, if there is one. Otherwise any id, with a locked level replaced by
    // the one with id 0.
    if (const auto next = Traveller::nextLevel(chance(0.2)); next && chance(0.85))
        return *next;
    const int id = m_random.below(NUM_LEVELS);
    return player().GetLevelSaveData(id).bUnlocked ? id : 0;
}

void Monkey::playLevel(int id, Traveller::Intent intent) {
    const std::string name = "the level with id " + std::to_string(id);
    note("errand: " + name);
    m_traveller.headForLevel(id, intent);
    travel(name, [this] {
        const GameController* level = m_traveller.level();
        return level && level->isGameActive() && level->takesTouches();
    });
    // Below 0.3 a level meant to be won is left in play for whatever follows. Other lots below 0.5
    // may stop at the last chance, those up to 0.6 stop at the ending, and higher ones go on to
    // the results. So 0.55 stops at the ending.
    const double lot = m_random.next();
    if (lot < 0.3 && intent == Traveller::Intent::Win)
        return;
    // A level that is being lost stands still for its last chance.
    const bool untilLastChance = lot < 0.5;
    travel("the end of " + name, [&] {
        const GameController* level = m_traveller.level();
        return level && (level->ending().isRunning() || (untilLastChance && !level->takesTouches()));
    });
    if (lot > 0.6)
        travel("the results of " + name, [this] { return m_traveller.seesResults(); });
}

} // namespace zumbary

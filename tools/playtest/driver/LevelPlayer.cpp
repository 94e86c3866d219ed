#include "playtest/driver/LevelPlayer.h"

#include "level/play/Ammunition.h"
#include "level/play/LevelEnding.h"
#include "level/play/LevelInput.h"
#include "level/play/RisingBar.h"
#include "level/play/Shot.h"
#include "level/screen/Launcher.h"
#include "level/screen/SwitchCounter.h"
#include "level/tutorial/LevelTutorial.h"
#include "level/tutorial/TutorialHints.h"
#include "playtest/player/ShotChooser.h"
#include "ui/Layout.h"
#include "ui/TutorialHand.h"

namespace zumbary {

namespace {

// Design units from the launcher's pivot: near enough never to touch a control, at any angle.
constexpr double REACH = 200;
// The bar rises a little between the choice of a shot and the touch that fires it.
constexpr double AIM_ERROR = radians(0.3);
// Pixels: more than the launcher takes for a fine movement.
constexpr double RUN_UP = 12;
// Seconds: too long for a tap.
constexpr double SWIPE_TIME = 0.2;
// Longer than any bar takes, with all the time that scrolling gives back.
constexpr double LONGEST_LEVEL = 3600;

void tapBriefly(Driver& game, Point place) {
    game.drag(place, place, 0);
}

} // namespace

LevelPlayer::LevelPlayer(Driver& game) : m_game(game) {
    if (!game.waitUntil([this] { return bool(m_controller = m_game.find<GameController>()); }))
        throw std::runtime_error("there is no level on screen");
}

LevelPlayer::LevelPlayer(Driver& game, GameController& level) : m_game(game), m_controller(level) {}

GameController& LevelPlayer::controller() const {
    if (!m_controller)
        throw std::runtime_error("the level has been left");
    return *m_controller;
}

bool LevelPlayer::playLevel() {
    if (!m_game.waitUntil([this] { return !controller().ending().isRunning(); }))
        throw std::runtime_error("the last level's results are still open");
    while (waitForTurn())
        takeTurn();
    return controller().ending().isWon();
}

void LevelPlayer::loseLevel() {
    const auto lost = [this] { return !obey() && controller().ending().isRunning(); };
    if (!m_game.waitUntil(lost, LONGEST_LEVEL))
        throw std::runtime_error("the level does not end");
}

bool LevelPlayer::waitForTurn() {
    const auto ready = [this] { return !obey() && (controller().ending().isRunning() || mayFire()); };
    if (!m_game.waitUntil(ready))
        throw std::runtime_error("the level does not let the player fire");
    return !controller().ending().isRunning();
}

bool LevelPlayer::mayFire() const {
    const GameController& level = controller();
    return level.takesTouches() && level.shot().mayFire() && !level.tutorial().isWaiting() &&
           !level.hints().isShowing();
}

bool LevelPlayer::obey() {
    const GameController& level = controller();
    if (level.ending().isRunning())
        return false;
    if (!level.takesTouches())
        return m_game.tapIfShown(Target::text(TextLibrary::BUTTON_TITLE_NOTHANKS)) || tapTheHand();
    if (level.tutorial().isWaiting() || level.hints().isShowing())
        return m_game.tapIfShown(Target::text(TextLibrary::BUTTON_TITLE_NEXT)) ||
               (!level.shot().isUnderWay() && tapTheHand());
    return false;
}

bool LevelPlayer::tapTheHand() {
    const auto* hand = m_game.find<TutorialHand>();
    // One that is still popping in is not yet where it will point.
    if (!hand || hand->scaleX() != 1)
        return false;
    tapBriefly(m_game, hand->localToGlobal({}));
    return true;
}

Turn LevelPlayer::turn() const {
    const GameController& level = controller();
    const SwitchCounter& counter = level.screen().m_SwitchCounter;
    return {.barY = level.bar().y(),
            .current = level.ammunition().current(),
            .next = level.ammunition().next(),
            .maySwap = counter.visible() && counter.GetSwapsLeft() > 0 && !level.ammunition().holdsPowerUp(),
            .speed = Shot::speed(),
            .aimError = AIM_ERROR};
}

void LevelPlayer::takeTurn() {
    const Move move = chooseMove(controller().board(), turn());
    if (move.swapFirst) {
        swap();
        if (!waitForTurn())
            return;
    }
    shoot(move.angle);
}

void LevelPlayer::swap() {
    tapBriefly(m_game, controller().screen().m_SwitchCounter.stageBounds().centre());
}

void LevelPlayer::shoot(double angle) {
    if (!controller().input().aimsByTap())
        swipeTo(angle);
    const Point pivot = controller().screen().m_Launcher.localToGlobal({});
    tapBriefly(m_game, pivot + scaled(std::sin(angle), -std::cos(angle)) * REACH);
}

// It first takes a run-up towards the middle, so that neither movement is small enough to be damped.
void LevelPlayer::swipeTo(double angle) {
    const Launcher& launcher = controller().screen().m_Launcher;
    const double pixels = (angle - launcher.aim()) / LevelInput::turnPerPixel();
    const Point start = launcher.localToGlobal({}) - scaled(0, REACH);
    const Point end = start + Point{pixels, 0};

    m_game.touch(TouchPhase::Began, start);
    if (std::abs(pixels) < RUN_UP)
        m_game.touch(TouchPhase::Moved, start + Point{angle > 0 ? -2 * RUN_UP : 2 * RUN_UP, 0});
    m_game.touch(TouchPhase::Moved, end);
    m_game.wait(SWIPE_TIME);
    m_game.touch(TouchPhase::Ended, end);
}

} // namespace zumbary

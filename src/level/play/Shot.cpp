/*
 * Takes a shot through its stages: LaunchProjectile starts the flight, UpdateProjectile moves it
 * until it makes contact, TargetSlotReached settles the landing, and AfterScrollCompleteCheck
 * brings up the next flower. m_flight is held from the launch until ResetProjectile, so the shot
 * still counts as under way during the slide and the scroll. One tween handle serves first as the
 * flight's clock and then as the slide. The projectile's sprite is reused, moving from the
 * launcher to the grid's flight layer and back.
 */
#include "level/play/Shot.h"

#include "level/Profile.h"
#include "level/play/Ammunition.h"
#include "level/play/LevelEnding.h"
#include "level/play/RisingBar.h"
#include "level/screen/FlowerElement.h"
#include "level/screen/GameGrid.h"
#include "level/screen/Launcher.h"
#include "level/tutorial/LevelTutorial.h"
#include "level/tutorial/TutorialHints.h"
#include "model/board/LevelRules.h"
#include "ui/AudioManager.h"
#include "ui/GameScore.h"

namespace zumbary {

namespace {

// Far longer than any flight. Timing the steps by a tween keeps a pause from making the flower jump.
constexpr double FLIGHT_CLOCK_TIME = 100;

void moveInto(Sprite& parent, FlowerElement& flower) {
    parent.addChild(flower.removeFromParent());
}

} // namespace

double Shot::speed() {
    return flightSpeed(Constants::fGlobalHeight / Constants::fImageScale);
}

bool Shot::mayFire() const {
    return m_game.isGameActive() && !isUnderWay() && !m_game.ammunition().isBusy();
}

void Shot::LaunchProjectile() {
    if (!mayFire())
        return;
    playSound("Fire");
    ++m_iNumShots;

    const double aim = m_screen.m_Launcher.aim();
    // The bar's y is measured on screen, while the flight runs in the board's own space. With 3
    // rows scrolled away, three row heights are added.
    const Point pivot = launcherPivot(m_game.bar().y() + m_game.board().scrollOffset() * FLOWER_ROW_HEIGHT);
    m_flight.emplace(launchPoint(pivot, aim), aim, speed());
    // A position counts in the parent's space, so the sprite changes parent before followFlight
    // places it.
    moveInto(m_screen.m_GameGrid.flightLayer(), m_screen.m_Projectile);
    followFlight();

    // Otherwise the first step would be measured from the last update of the previous shot.
    m_nLastTime = 0;
    m_ProjectileTween = tween(*this, FLIGHT_CLOCK_TIME, Ease::Linear).onUpdate([this] { UpdateProjectile(); });
}

void Shot::followFlight() {
    m_screen.m_Projectile.setPosition(GameGrid::toScreen(m_flight->position()));
    m_screen.m_Projectile.setRotation(m_flight->angle());
}

void Shot::UpdateProjectile() {
    const double now = m_ProjectileTween.elapsed();
    // The flight wants the time since the last update, not since the launch: at 0.52 after 0.50 it
    // gets 0.02.
    const auto contact = m_flight->update(m_game.board(), now - std::exchange(m_nLastTime, now));
    followFlight();
    if (!contact)
        return;

    if (contact->hitWax)
        m_screen.m_GameGrid.countWaxShot();
    // The shot ended without a cell to land in, so there is no slide, score or win check, only the
    // next turn. A hit on wax has been counted by then.
    if (contact->cell == NO_CELL)
        return AfterScrollCompleteCheck();
    // Left running, the flight's clock would go on calling UpdateProjectile and pull the flower
    // out of its slide.
    m_ProjectileTween.kill();
    m_ProjectileTween = tween(m_screen.m_Projectile, PROJECTILE_SLOTINTIME, Ease::Linear)
                            .position(GameGrid::GetGridCoordinates(contact->cell))
                            .rotation(0)
                            .onComplete([this, cell = contact->cell] { TargetSlotReached(cell); });
}

void Shot::TargetSlotReached(int cell) {
    playSound("FlowerLands");
    m_screen.m_Projectile.setVisible(false);
    const Landing landing = m_screen.m_GameGrid.land(cell, m_game.ammunition().current());
    if (!landing.matched.empty()) {
        m_game.tutorial().onMatch();
        if (m_flight->bounces() >= Constants::ACHIEVEMENT_TRICKSHOT_BOUNCES)
            award(m_game, AchievementRef::Trick_Shot);
    }
    m_screen.m_GameScore.AddScore(landing.m_iScoreAdded);
    m_screen.m_GameScore.AddHoney(landing.m_iHoneyAdded);

    RisingBar& bar = m_game.bar();
    // Taken before the scroll, which may push the bar back. A landing that touches the bar
    // therefore cannot win at once, and it leads to the last chance below even if rows scroll.
    const bool barMet = bar.meetsFlowers();
    if (!barMet && CheckWinCondition(m_game.level(), m_game.board(), m_screen.m_GameScore.GetScore()))
        return m_game.ending().GameWon();

    const int rows = m_screen.m_GameGrid.ScrollingCheck();
    if (rows > 0)
        bar.ExtraScrollTime(rows);
    m_nextTurn.start(rows > 0 ? BOARD_SCROLL_TIME : 0, [this] { AfterScrollCompleteCheck(); });
    // Last, so that the pause holds all of the above until the player has decided.
    if (barMet)
        bar.HandleBarCollision();
}

void Shot::AfterScrollCompleteCheck() {
    ResetProjectile();
    m_game.hints().check();
}

// Works from any stage of a shot. It ends whichever tween is running and cancels the waiting turn,
// so that neither can act on the next flower, and it undoes the turn and the hiding that the last
// shot left on the sprite.
void Shot::ResetProjectile() {
    m_ProjectileTween.kill();
    m_nextTurn.cancel();
    m_flight.reset();

    FlowerElement& flower = m_screen.m_Projectile;
    moveInto(m_screen.m_Launcher, flower);
    flower.setPosition(m_screen.m_Launcher.seat());
    flower.setRotation(0);
    flower.setVisible(true);
    m_game.ammunition().advance();
}

} // namespace zumbary

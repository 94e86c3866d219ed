/*
 * Runs the level's clock as two linear tweens of equal length: one lifts the bar, the other counts
 * the time budget down to zero. Each update of the bar's movement leads to UpdateBar, which tests
 * for contact with the flowers and sets Rudu's mood. A push back kills the rise, slides the bar
 * down and then starts a new rise, while the budget's tween is left as it is. Ice and a tutorial's
 * hold pause the tweens, and applyHolds renews those pauses when a new rise begins.
 */
#include "level/play/RisingBar.h"

#include "engine/display/Image.h"
#include "level/play/LevelEnding.h"
#include "level/screen/BarIce.h"
#include "level/screen/GameGrid.h"
#include "level/screen/Launcher.h"
#include "model/board/LevelRules.h"
#include "model/levels/LevelData.h"
#include "ui/AudioManager.h"
#include "ui/Layout.h"
#include "ui/RuduAnimation.h"

#include <cmath>

namespace zumbary {

namespace {

// The bar never comes nearer than this to the top of the play screen, however few flowers are left.
constexpr double FAIL_DISTANCE = 224;
// Rudu worries when the flowers are this many seconds away, and is sad for the last share of them.
constexpr double LAUNCHER_BAR_LOOK_AHEAD = 7;
constexpr double SAD_SHARE = 0.4;
constexpr double ROOM_BELOW = 0.8; // Of its starting y.
constexpr double MOVE_BACK_TIME = 1;
constexpr std::string_view RISING_SOUND = "BarRaise";
constexpr double RISING_VOLUME = 0.35;

double screenY(double barY) {
    return GameGrid::toScreen({0, barY}).y;
}

double boardY(double pixels) {
    return (pixels - Constants::fGridY) / Constants::fImageScale;
}

} // namespace

RisingBar::RisingBar(GameController& game)
    : LevelPart(game),
      m_nBarYTop(screenY(0)),
      m_nBarYBottom(screenY(BOARD_VISIBLE_HEIGHT)),
      failDistance(std::trunc(scaled(FAIL_DISTANCE))) {}

double RisingBar::y() const {
    return boardY(m_screen.m_Bar.y());
}

// Screen y grows downwards, so a smaller y is a higher bar. With a starting y of 1000 this turns
// true once the bar is above 800.
bool RisingBar::hasRoomBelow() const {
    return m_screen.m_Bar.y() < ROOM_BELOW * m_nBarYBottom;
}

void RisingBar::start() {
    // Despite its name, iBarSpeed is the number of seconds that a whole rise takes, so a larger
    // value means a slower bar.
    const double seconds = m_game.level().iBarSpeed;
    m_nRemainingLevelTime = seconds;
    m_BarTimeTween = tween(*this, seconds, Ease::Linear).value(m_nRemainingLevelTime, 0);
    StartBarMovement(seconds);
}

void RisingBar::StartBarMovement(double seconds, double delay) {
    m_pushedBackToY.reset();
    m_BarTween =
        tween(m_screen.m_Bar, seconds, Ease::Linear).y(m_nBarYTop).delay(delay).onUpdate([this] { UpdateBar(); });
    m_nBarLookAhead = BOARD_VISIBLE_HEIGHT / seconds * LAUNCHER_BAR_LOOK_AHEAD;
    // The new tween starts out running. Without this, a hold or ice that came during the push back
    // would be lost here.
    applyHolds();
}

void RisingBar::stop() {
    // Read first, because standStill kills the tween that holds these times.
    m_secondsLeftAtStop = m_BarTween.duration() - m_BarTween.elapsed();
    m_pushedBackToY.reset();
    standStill();
    m_BarTimeTween.kill();
    m_bBarPaused = false;
    m_bNearlyOver = false;
    UnFreezeBar();
}

void RisingBar::standStill() {
    killTweensOf(m_screen.m_Bar);
    AudioManager::RetInstance().StopSound(RISING_SOUND);
}

void RisingBar::runToTop(double seconds) {
    moveTo(m_nBarYTop, seconds);
}

void RisingBar::returnToBottom() {
    moveTo(m_nBarYBottom, MOVE_BACK_TIME);
}

void RisingBar::moveTo(double pixelY, double seconds) {
    tween(m_screen.m_Bar, seconds, Ease::Linear).y(pixelY).onUpdate([this] { UpdateBar(); });
}

void RisingBar::UpdateBar() {
    AudioManager::RetInstance().PlaySound(RISING_SOUND, RISING_VOLUME, 0, false, true);
    // The moves outside play come through here too. This return keeps them from opening the
    // last-chance dialog while no game is active.
    if (!m_game.isGameActive())
        return;
    // A rise that was still waiting at the bottom when the ice came is stopped here, once the wait is over.
    if (m_FreezeBarIce)
        return setRunning(false);
    if (meetsFlowers())
        HandleBarCollision();
    warnRudu();
}

// The flag lets the worried look start once per approach; later updates then go on to the sad
// check, and the flag clears when the flowers are out of reach again. A share of 0.4 of the 7
// seconds makes the last 2.8 seconds sad. The sad check passes no fail distance, so it depends on
// the flowers alone.
void RisingBar::warnRudu() {
    if (!meetsFlowersAt(y() - m_nBarLookAhead))
        m_bNearlyOver = false;
    else if (!std::exchange(m_bNearlyOver, true))
        m_screen.m_RuduAnim.changeAnimation(RuduAnimation::RUDU_STATE_WORRY);
    else if (barMeetsFlowers(m_game.board(), y() - SAD_SHARE * m_nBarLookAhead))
        m_screen.m_RuduAnim.changeAnimation(RuduAnimation::RUDU_STATE_SAD);
}

bool RisingBar::meetsFlowersAt(double barY) const {
    return barMeetsFlowers(m_game.board(), barY, boardY(failDistance));
}

// Reached from the bar's own updates and from a landing in Shot. The level stays paused until the
// dialog's result comes back to TriggerGameOver.
void RisingBar::HandleBarCollision() {
    m_bNearlyOver = false;
    m_game.PauseGame(true);
    m_game.openDialog(Constants::OVERLAY_GAME_SHOP_EXTRATIMELASTCHANCE,
                      {*this, [this](OverlayResult result) { TriggerGameOver(result.extraSeconds); }});
    playSound("GameLose");
}

void RisingBar::TriggerGameOver(int secondsBought) {
    // The pause ends before either outcome, since both the lost ending and the push back need the
    // level running again.
    m_game.PauseGame(false);
    if (secondsBought <= 0)
        return m_game.ending().GameLost();

    m_screen.m_RuduAnim.changeAnimation(RuduAnimation::RUDU_STATE_CHEER);
    ExtraTimePurchased(secondsBought);
}

void RisingBar::ExtraTimePurchased(int secondsBought) {
    // Seconds beyond a whole rise are spent waiting at the bottom.
    const double wholeRise = m_game.level().iBarSpeed;
    // With a whole rise of 60 seconds, 20 left and 50 bought, the sum is 70: the bar goes back to
    // the bottom for a 60 second rise and waits 10 seconds first.
    const double seconds = secondsToTop() + secondsBought;
    pushBackTo(std::min(seconds, wholeRise), std::max(0.0, seconds - wholeRise));
}

// Time gained by scrolling is capped at a whole rise and the surplus is dropped, unlike bought
// time, which turns it into a wait.
void RisingBar::ExtraScrollTime(int rows) {
    const ZumbaryLevel& level = m_game.level();
    pushBackTo(std::min<double>(secondsToTop() + scrollSeconds(level, rows), level.iBarSpeed), 0);
}

// Height and time are proportional: halfway up in a level of 60 seconds gives 30. During a push
// back the target height is used, so further gains add to the time already granted.
double RisingBar::secondsToTop() const {
    return effectiveY() / BOARD_VISIBLE_HEIGHT * m_game.level().iBarSpeed;
}

// The same seconds set both the height to return to and the length of the next rise, which keeps
// the pace steady. The target is stored before the slide starts, so contact is judged there from
// the first moment.
void RisingBar::pushBackTo(double seconds, double wait) {
    m_bNearlyOver = false;
    m_pushedBackToY = barYAt(m_game.level(), seconds);
    // Otherwise the old rise and the slide down would both be driving the bar's y.
    killTweensOf(m_screen.m_Bar);
    tween(m_screen.m_Bar, MOVE_BACK_TIME, Ease::SineInOut)
        .y(screenY(*m_pushedBackToY))
        .onComplete([this, seconds, wait] { StartBarMovement(seconds, wait); });
}

void RisingBar::setRunning(bool running) {
    for (Tween* each : {&m_BarTween, &m_BarTimeTween})
        running ? each->play() : each->pause();
}

void RisingBar::pauseBar(bool hold) {
    m_bBarPaused = hold;
    // Ending a tutorial's hold must not set a frozen bar going, so the ice is asked as well.
    setRunning(!hold && !m_FreezeBarIce);
}

void RisingBar::applyHolds() {
    if (m_bBarPaused)
        return setRunning(false);
    // Ice stops the rise, not a wait at the bottom for bought time: that runs on under it.
    if (m_FreezeBarIce) {
        // The budget stops under ice even when the bar's wait at the bottom runs on.
        m_BarTimeTween.pause();
        if (!m_BarTween.waiting())
            m_BarTween.pause();
    }
}

void RisingBar::FreezeBar() {
    playSound("IceBomb");
    setRunning(false);
    // Under the launcher, with which the player goes on aiming.
    if (!m_FreezeBarIce)
        m_FreezeBarIce = m_screen.m_Bar.addChildAt(make<BarIce>(m_screen.m_BarImage.bounds()),
                                                   m_screen.m_Bar.childIndex(m_screen.m_Launcher));
    // A second bomb finds the ice still there, so it brings the same pieces back to full size
    // instead of laying new ones.
    m_FreezeBarIce->grow();

    const double freezeTime = LevelData::RetInstance().GetGameData().nPowerUpFreezeTime;
    // With a freeze time of 10 seconds the ice grows for 1.5, then shrinks slowly over the other
    // 8.5. UnFreezeBar comes at 10 and allows another 1.5 for the end, so the bar moves again at
    // 11.5.
    m_melt.start(BarIce::ICE_FREEZE_TIME,
                 [this, freezeTime] { m_FreezeBarIce->DeFrostBar(freezeTime - BarIce::ICE_FREEZE_TIME); });
    m_freezeEnd.start(freezeTime, [this] { UnFreezeBar(); });
}

// Called when the freeze time is up, and also by stop, which may come at any moment or with no ice
// at all.
void RisingBar::UnFreezeBar() {
    if (!m_FreezeBarIce)
        return;
    playSound("IceBombEnd");
    // If the stop comes while the ice is still growing, the slow melt is yet to start and would
    // otherwise override the quick one.
    m_melt.cancel();
    m_FreezeBarIce->DeFrostBar(BarIce::ICE_FREEZE_TIME);
    m_freezeEnd.start(BarIce::ICE_FREEZE_TIME, [this] { CleanUpFreeze(); });
}

void RisingBar::CleanUpFreeze() {
    m_FreezeBarIce->dispose();
    setRunning(true);
}

} // namespace zumbary

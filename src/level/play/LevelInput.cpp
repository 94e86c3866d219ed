/*
 * Turns one finger's touch into aiming, firing, swapping or loading a power-up. onTouch lets a
 * touch through only if follows accepts its finger and the controller takes touches, then hands it
 * on by phase: began notes the time and clears the distance, moved aims, ended acts. What a lifted
 * finger does depends on the target's name, the input method and whether the touch counts as a
 * tap. A showing hint, or a bubble that the tap dismisses, uses it up first.
 */
#include "level/play/LevelInput.h"

#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "level/Profile.h"
#include "level/play/Ammunition.h"
#include "level/play/LevelEnding.h"
#include "level/play/LevelIntroduction.h"
#include "level/play/PowerUpEffects.h"
#include "level/play/Shot.h"
#include "level/screen/Launcher.h"
#include "level/screen/PowerUps.h"
#include "level/screen/SwitchCounter.h"
#include "level/tutorial/LevelTutorial.h"
#include "level/tutorial/TutorialHints.h"
#include "model/levels/LevelData.h"
#include "model/services/ZumbaryFlurry.h"

#include <cmath>

namespace zumbary {

namespace {

// More fingers than this are a gesture meant for the device.
constexpr int MAX_FINGERS = 3;
// When swiping, a touch fires only if it is shorter than this, and has moved less than this share of the width.
constexpr double LAUNCHER_MAX_TAP_TIME = 0.15;
constexpr double LAUNCHER_MAX_SWIPE_DELTA = 0.2;
// Small movements turn the launcher less, for fine aim.
constexpr double FINE_MOVEMENT = 5;
constexpr double FINE_MOVEMENT_DAMPING = 0.6;
// A swipe counts as vertical only if it is that much more so than horizontal.
constexpr double HORIZONTAL_PREFERENCE = 3;

double damped(double pixels) {
    // 4 pixels become 2.4, while 5 stay 5.
    return std::abs(pixels) < FINE_MOVEMENT ? pixels * FINE_MOVEMENT_DAMPING : pixels;
}

bool isControl(std::string_view name) {
    return name == SwitchCounter::TARGET_NAME || name == PlayScreen::PAUSE_BUTTON_NAME || PowerUps::slotNamed(name);
}

} // namespace

LevelInput::LevelInput(GameController& game)
    : LevelPart(game), inputMethod(profile().GetOptionsSaveData().inputMethodType) {}

void LevelInput::chooseTapToShoot() {
    inputMethod = profile().GetOptionsSaveData().inputMethodType = Constants::INPUT_METHOD_TAP;
    ZumbaryFlurry::tutInputMethod(methodName());
    profile().SaveGameData();
}

double LevelInput::turnPerPixel() {
    const double sensitivity = LevelData::RetInstance().GetGameData().nLauncher_Swipe_Sensitivity;
    return LAUNCHER_MAX_ROTATION * sensitivity / Constants::fGlobalWidth;
}

Point LevelInput::pivot() const {
    return m_screen.m_Launcher.localToGlobal({});
}

bool LevelInput::follows(const Touch& touch) {
    // The finger being lifted is counted in: with four down, lifting the playing one gives 3 + 1 =
    // 4, and the touch is refused.
    const int fingers = Engine::get().stage().touchCount() + (touch.phase == TouchPhase::Ended ? 1 : 0);
    if (touch.phase == TouchPhase::Began && fingers == 1)
        m_finger = touch.id;
    if (m_finger != touch.id)
        return false;
    // Let go before the finger count is judged, so that a refused touch frees the finger too.
    if (touch.phase == TouchPhase::Ended)
        m_finger.reset();
    return fingers <= MAX_FINGERS;
}

void LevelInput::onTouch(const Touch& touch) {
    // follows comes first because it keeps m_finger up to date, even while the level is paused.
    if (!follows(touch) || !m_game.takesTouches() || touch.cancelled)
        return;
    switch (touch.phase) {
    case TouchPhase::Began: return touchBegan(touch);
    case TouchPhase::Moved: return touchMoved(touch);
    case TouchPhase::Ended: return touchEnded(touch);
    }
}

void LevelInput::touchBegan(const Touch& touch) {
    m_nTouchBeginTimeStamp = touch.timestamp;
    m_nTouchSwipeDelta = 0;
    if (aimsByTap() && !m_game.hints().isShowing() && !m_game.introduction().isRunning() &&
        !m_game.ending().isRunning())
        tapAim(touch);
}

void LevelInput::touchMoved(const Touch& touch) {
    if (!m_game.isGameActive() || m_game.tutorial().isWaiting())
        return;
    if (aimsByTap())
        tapAim(touch);
    else
        rotateLauncher(touch);
}

void LevelInput::touchEnded(const Touch& touch) {
    const std::string& target = touch.target->name();
    if (dismissBubbles() || target == PlayScreen::PAUSE_BUTTON_NAME)
        return;
    // When aiming by tap, the length does not matter; when swiping, a touch of 0.15 seconds or
    // more neither fires nor loads a power-up.
    const bool isTap = aimsByTap() || touch.timestamp - m_nTouchBeginTimeStamp < LAUNCHER_MAX_TAP_TIME;

    // Unlike a power-up slot, the counter does not ask for a tap.
    if (target == SwitchCounter::TARGET_NAME) {
        swap();
    } else if (const auto slot = PowerUps::slotNamed(target)) {
        if (isTap)
            m_game.powerUpEffects().takeSlot(*slot);
    } else if (aimsByTap()) {
        // Below the pivot nothing is fired, and the tutorial is not asked.
        if (touch.position.y <= pivot().y && m_game.tutorial().onShotWanted())
            m_game.shot().LaunchProjectile();
    } else if (isTap && !m_game.tutorial().isWaiting() && std::abs(m_nTouchSwipeDelta) < LAUNCHER_MAX_SWIPE_DELTA) {
        m_game.shot().LaunchProjectile();
    }
}

void LevelInput::tapAim(const Touch& touch) {
    if (touch.position.y <= pivot().y && !isControl(touch.target->name()))
        m_screen.m_Launcher.pointAt(touch.position);
}

void LevelInput::rotateLauncher(const Touch& touch) {
    const Point moved{damped(touch.position.x - touch.previous.x), damped(touch.position.y - touch.previous.y)};
    // On a width of 1000 pixels, 150 right and 30 down add up to 0.18, still below the 0.2 that
    // rules out a shot.
    m_nTouchSwipeDelta += (moved.x + moved.y) / Constants::fGlobalWidth;

    // As on a wheel, the same movement turns it the other way on the other side of the pivot.
    const double across = touch.position.y > pivot().y ? -moved.x : moved.x;
    const double along = touch.position.x < pivot().x ? -moved.y : moved.y;
    // 10 across and 20 along turn it by the 10, since 3 * 10 exceeds 20; with 40 along, the 40
    // counts.
    const double pixels = HORIZONTAL_PREFERENCE * std::abs(across) > std::abs(along) ? across : along;
    m_screen.m_Launcher.turnBy(pixels * turnPerPixel());
}

bool LevelInput::dismissBubbles() {
    // Told of each lifted touch that gets here, whether or not a bubble then uses it up.
    m_game.tutorial().onTap();
    return m_game.hints().isShowing() || m_game.introduction().onTap() || m_game.ending().onTap();
}

void LevelInput::swap() {
    m_game.tutorial().onSwapWanted();
    // A loaded power-up blocks the swap: the waiting place holds only a flower type, so the
    // power-up would be lost.
    if (!m_game.shot().mayFire() || m_game.ammunition().holdsPowerUp())
        return;
    if (m_screen.m_SwitchCounter.GetSwapsLeft() > 0) {
        m_game.ammunition().SwapProjectiles();
        m_screen.m_SwitchCounter.SwapProjectiles();
    } else {
        m_screen.m_SwitchCounter.FailedSwap();
    }
}

} // namespace zumbary

/*
 * Keeps the aim apart from the picture's rotation: the aim changes at once, and the picture either
 * jumps to it or follows in a tween. Each change of aim passes through setAim, which limits the
 * angle and ends the turn in progress. Turns made through turnBy are added up for an achievement.
 */
#include "level/screen/Launcher.h"

#include "level/Profile.h"
#include "level/screen/LaserGuide.h"
#include "model/board/Flight.h"
#include "ui/AudioManager.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

#include <cmath>

namespace zumbary {

namespace {

constexpr double LAUNCHER_ROTATION_SPEED = 0.1;
constexpr double RETURN_TIME = 1;
constexpr double FADE_TIME = 0.25;
constexpr double EMITTER_DROP = 40;
constexpr std::string_view TURNING_SOUND = "RotateLauncher";
constexpr double TURNING_VOLUME = 0.3;

const Texture& gearTexture() {
    if (wearsGear(Constants::CUSTOM_GEAR_06))
        return gameTexture("Launcher02");
    return gameTexture(wearsGear(Constants::CUSTOM_GEAR_07) ? "Launcher03" : "Launcher");
}

void playTurningSound() {
    AudioManager::RetInstance().PlaySound(TURNING_SOUND, TURNING_VOLUME, 0, false, true);
}

void LauncherRotationComplete() {
    AudioManager::RetInstance().StopSound(TURNING_SOUND);
}

// Clockwise from straight up.
double getAngle(Point target, Point pivot) {
    // The arguments are swapped against the usual order, so up is 0: a target 100 to the right and
    // 100 above gives 45 degrees, one straight to the right 90.
    return std::atan2(target.x - pivot.x, pivot.y - target.y);
}

} // namespace

Launcher::Launcher()
    : m_picture(addCentred(*this, gearTexture())),
      m_laser(add<LaserGuide>(scaled(EMITTER_DROP) - m_picture.height() / 4)) {
    m_picture.setName("Launcher");
}

Point Launcher::seat() const {
    // Taken for an upright launcher at the origin, as the flower held there is a child and turns
    // along.
    return scaled(launchPoint({}, 0));
}

void Launcher::startLevel() {
    m_picture.setTexture(gearTexture());
    m_picture.alignPivot();
    m_nLauncherRotated = 0;
    m_nLastLauncherRotation = 0;
}

void Launcher::setAim(double radians) {
    m_nLauncherRotation = std::clamp(radians, -LAUNCHER_MAX_ROTATION, LAUNCHER_MAX_ROTATION);
    m_turning.kill();
}

void Launcher::pointAt(Point target) {
    setAim(getAngle(target, localToGlobal({})));
    setRotation(m_nLauncherRotation);
    playTurningSound();
}

void Launcher::turnBy(double radians) {
    // Adds to the aim and not to the lagging picture, so two quick swipes of 0.1 make 0.2.
    setAim(m_nLauncherRotation + radians);
    m_turning = tween(*this, LAUNCHER_ROTATION_SPEED, Ease::SineOut)
                    .rotation(m_nLauncherRotation)
                    .onUpdate([this] { LauncherRotationUpdate(); })
                    .onComplete(LauncherRotationComplete);
}

void Launcher::LauncherRotationUpdate() {
    // Sums the way travelled, not the net angle: 0.2 to the right and back counts as 0.4.
    m_nLauncherRotated += std::abs(rotation() - std::exchange(m_nLastLauncherRotation, rotation()));
    if (m_nLauncherRotated >= Constants::ACHIEVEMENT_PIVOTAL_ROTAION && profile().GetTutorialCompleted())
        award(*this, AchievementRef::Pivotal);
    playTurningSound();
}

void Launcher::fadeOut() {
    m_fading.kill();
    m_fading = tween(*this, FADE_TIME).alpha(0);
}

void Launcher::returnToRest() {
    setAim(0);
    // Has no update callback, so this turn is silent and is not counted as it runs.
    m_turning = tween(*this, RETURN_TIME, Ease::SineOut).rotation(0);
    m_fading.kill();
    m_fading = tween(*this, FADE_TIME).alpha(1);
}

} // namespace zumbary

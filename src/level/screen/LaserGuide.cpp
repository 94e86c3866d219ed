/*
 * Shows the laser in timed steps: the emitter grows, the line fades in and then pulses until it is
 * switched off, when the line goes before the emitter. A single timer runs the delays and the time
 * limit, so starting one step cancels the one that was waiting.
 */
#include "level/screen/LaserGuide.h"

#include "engine/display/Painter.h"
#include "level/Profile.h"
#include "level/screen/Line.h"
#include "model/levels/LevelData.h"
#include "ui/AudioManager.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace zumbary {

namespace {

struct Beam {
    double thickness;
    Colour colour;
};

constexpr Beam CORE{4, 0xFF0000};
constexpr std::array GLOWS{Beam{12, 0xFF3700}, Beam{8, 0xFF3D00}};
constexpr double GLOW_ALPHA = 0.6;
constexpr double LENGTH = 2000;
constexpr double BUILT_IN_LASER_Y = -60;

constexpr double POWERUP_LASER_SHOW = 0.3;
constexpr double POWERUP_LASER_STRENGTH = 0.75;
constexpr double PULSE_TIME = 0.6;

Line& addBeam(Sprite& parent, const Beam& beam, double alpha) {
    Line& line = parent.add<Line>(scaled(beam.thickness), beam.colour);
    line.lineTo(0, -scaled(LENGTH));
    line.setAlpha(alpha);
    return line;
}

// Replaces whatever change the part was going through.
Tween change(DisplayObject& part, double seconds = POWERUP_LASER_SHOW) {
    killTweensOf(part);
    return tween(part, seconds, Ease::SineOut);
}

} // namespace

LaserGuide::LaserGuide(double emitterY)
    : m_emitterY(emitterY),
      m_LauncherLaser(addBeam(*this, CORE, 0)),
      m_LaserPointer(addCentred(*this, gameTexture("LaserTarget"), {0, emitterY})) {
    // As children of the core the glows share its alpha: at 0.75 they show at 0.75 * 0.6 = 0.45,
    // and at 0 they vanish with it.
    for (const Beam& glow : GLOWS)
        addBeam(m_LauncherLaser, glow, GLOW_ALPHA);
    m_LaserPointer.setScale(0);
}

void LaserGuide::draw(Painter& painter, const DrawState& state) {
    DrawState confined = state;
    // The area is in stage pixels, so it stays upright while the launcher turns.
    confined.clip = state.clip.intersection(m_area);
    Sprite::draw(painter, confined);
}

void LaserGuide::ShowLaserPowerUp() {
    const bool builtIn = wearsGear(Constants::CUSTOM_GEAR_07);
    m_LauncherLaser.setY(builtIn ? scaled(BUILT_IN_LASER_Y) : m_emitterY);
    change(m_LaserPointer).scale(builtIn ? 0 : 1);
    m_nextStep.start(POWERUP_LASER_SHOW, [this, builtIn] { ActivateLaser(builtIn); });
    playSound("LazerStart");
}

// The line counts as on from here, 0.3 s after the request, and the time limit starts here too.
void LaserGuide::ActivateLaser(bool permanent) {
    m_bLaserActive = true;
    change(m_LauncherLaser).alpha(POWERUP_LASER_STRENGTH).onComplete([this] { PulseLaser(true); });
    if (!permanent)
        m_nextStep.start(LevelData::RetInstance().GetGameData().nLaserGuideActiveTime, [this] { switchOff(); });
}

void LaserGuide::PulseLaser(bool half) {
    // Swings between 0.75 and 0.375, 0.6 s each way, one swing starting the next until change()
    // replaces the tween.
    change(m_LauncherLaser, PULSE_TIME).alpha(POWERUP_LASER_STRENGTH * (half ? 0.5 : 1)).onComplete([this, half] {
        PulseLaser(!half);
    });
}

void LaserGuide::switchOff() {
    m_bLaserActive = false;
    change(m_LauncherLaser).alpha(0);
    m_nextStep.start(POWERUP_LASER_SHOW, [this] { change(m_LaserPointer).scale(0); });
    // The built-in laser has its emitter at scale 0 and so goes off without a sound.
    if (m_LaserPointer.scaleX() > 0)
        playSound("LazerEnd");
}

} // namespace zumbary

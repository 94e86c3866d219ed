// The launcher on the bar, turning about its origin. Its aim is what counts for a shot; when the player
// swipes, the picture follows a moment behind.
#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/tween/Tween.h"

namespace zumbary {

class LaserGuide;

class Launcher final : public Sprite {
public:
    Launcher();

    LaserGuide& laser() const { return m_laser; }
    // Where it holds the current flower, in its own space.
    Point seat() const;
    // Radians from straight up, positive to the right.
    double aim() const { return m_nLauncherRotation; }

    // Takes on the gear that the player has put on, and starts counting the level's turns from nothing.
    void startLevel();
    // Both keep the aim within the launcher's limits. The point is in stage pixels.
    void pointAt(Point target);
    void turnBy(double radians);

    void fadeOut();
    // Fades in and turns upright, for the next level.
    void returnToRest();

private:
    void setAim(double radians);
    void LauncherRotationUpdate();

    Image& m_picture;
    LaserGuide& m_laser;
    Tween m_turning;
    Tween m_fading;
    double m_nLauncherRotation = 0;
    double m_nLauncherRotated = 0;
    double m_nLastLauncherRotation = 0;
};

} // namespace zumbary

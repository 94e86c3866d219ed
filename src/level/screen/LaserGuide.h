// The launcher's laser: an emitter that grows on the barrel and a pulsing line along the aim. The power-up
// lasts for a while. The Hi-Tech Shooter has the line built in, without emitter or time limit.
#pragma once

#include "engine/display/Sprite.h"
#include "engine/tween/Timer.h"

namespace zumbary {

class Line;

class LaserGuide final : public Sprite {
public:
    // The emitter lies at `emitterY` on the launcher's axis.
    explicit LaserGuide(double emitterY);

    // The line ends at the edges of this rectangle of the stage.
    void confineTo(const Rect& area) { m_area = area; }

    // Switches it on; one that is on already starts its time afresh.
    void ShowLaserPowerUp();
    void switchOff();
    bool isOn() const { return m_bLaserActive; }

private:
    void draw(Painter& painter, const DrawState& state) override;
    void ActivateLaser(bool permanent);
    void PulseLaser(bool half);

    double m_emitterY;
    Rect m_area;
    Line& m_LauncherLaser;
    DisplayObject& m_LaserPointer;
    Timer m_nextStep{*this};
    bool m_bLaserActive = false;
};

} // namespace zumbary

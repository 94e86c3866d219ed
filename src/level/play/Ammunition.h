// The flower in the launcher and the one that waits in the tube: dealing them, swapping them, and loading
// a power-up in place of the first.
#pragma once

#include "level/LevelPart.h"
#include "model/board/Landing.h"

namespace zumbary {

class Ammunition final : public LevelPart {
public:
    using LevelPart::LevelPart;

    Projectile current() const { return m_Projectile; }
    int next() const { return m_NextProjectile; }
    bool holdsPowerUp() const { return m_Projectile.m_iPowerUpType != Constants::POWERUP_NONE; }
    // A swap or the loading of a power-up is under way.
    bool isBusy() const { return m_bProjectileBusy; }

    // Deals the first two flowers of a level and lets them grow in.
    void InitProjectile();
    // The waiting flower moves up at once, and a new one is dealt.
    void advance();
    // Shrinks both out of sight.
    void putAway();

    void SwapProjectiles();
    // A bomb or the chameleon. The flower that it displaces is the next to come.
    void SwapInPowerUp(int kind);
    void SetGildedFlower();

private:
    void exchange(Projectile current);
    void SwappingProjectiles();
    void showFlowers();
    void scaleFlowersTo(double scale);

    Projectile m_Projectile;
    int m_NextProjectile = Constants::FLOWER_TYPE_RED; // Only ever a plain flower.
    Timer m_swapping{*this};
    bool m_bProjectileBusy = false;
};

} // namespace zumbary

/*
 * Keeps two flowers, the launcher's and the waiting one, in step with their pictures on the play
 * screen. A new level deals both, and advance moves them up by one. A swap or a bomb passes
 * through exchange, which changes the values at once but the pictures only half-way, when they
 * have shrunk.
 */
#include "level/play/Ammunition.h"

#include "engine/Engine.h"
#include "level/screen/FlowerElement.h"
#include "level/tutorial/LevelTutorial.h"
#include "model/board/LevelRules.h"

namespace zumbary {

void Ammunition::InitProjectile() {
    m_Projectile = {};
    if (m_game.tutorial().fixesFlowers())
        std::tie(m_Projectile.m_iType, m_NextProjectile) =
            std::pair(Constants::FLOWER_TYPE_YELLOW, Constants::FLOWER_TYPE_RED);
    else
        std::tie(m_Projectile.m_iType, m_NextProjectile) = m_game.board().chooseFirstTypes(Engine::get().random());
    showFlowers();
    scaleFlowersTo(1);
}

void Ammunition::advance() {
    m_Projectile = {m_NextProjectile};
    m_NextProjectile = m_game.tutorial().fixesFlowers() ? Constants::FLOWER_TYPE_RED
                                                        : m_game.board().ChooseRandomType(Engine::get().random());
    showFlowers();
}

void Ammunition::putAway() {
    m_swapping.cancel();
    m_bProjectileBusy = false;
    scaleFlowersTo(0);
}

void Ammunition::SwapProjectiles() {
    exchange({m_NextProjectile});
}

void Ammunition::SwapInPowerUp(int kind) {
    // With type 2 in the launcher and 5 waiting, the power-up is loaded on the 2 and another 2
    // waits; the 5 is dropped.
    exchange({m_Projectile.m_iType, kind});
}

void Ammunition::SetGildedFlower() {
    // Only the power-up changes: the type and the waiting flower stay, and nothing shrinks.
    m_Projectile.m_iPowerUpType = Constants::POWERUP_GILDEDFLOWER;
    showFlowers();
}

void Ammunition::exchange(Projectile current) {
    m_NextProjectile = std::exchange(m_Projectile, current).m_iType;
    scaleFlowersTo(0);
    // Stays set for two swap times, one to shrink and one to grow.
    m_bProjectileBusy = true;
    m_swapping.start(FLOWER_SWAP_TIME, [this] { SwappingProjectiles(); });
}

// The pictures change while they are too small to see.
void Ammunition::SwappingProjectiles() {
    showFlowers();
    scaleFlowersTo(1);
    m_swapping.start(FLOWER_SWAP_TIME, [this] { m_bProjectileBusy = false; });
}

void Ammunition::showFlowers() {
    m_screen.m_Projectile.show(m_Projectile);
    m_screen.m_NextProjectile.show({m_NextProjectile});
}

void Ammunition::scaleFlowersTo(double scale) {
    for (FlowerElement* flower : {&m_screen.m_Projectile, &m_screen.m_NextProjectile})
        tween(*flower, FLOWER_SWAP_TIME, Ease::Linear).scale(scale).takeOver();
}

} // namespace zumbary

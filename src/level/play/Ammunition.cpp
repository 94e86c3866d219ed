#include "level/play/Ammunition.h"

#include "engine/Engine.h"
#include "level/screen/FlowerElement.h"
#include "level/tutorial/LevelTutorial.h"
#include "model/board/LevelRules.h"

namespace zumbary {

void Ammunition::InitProjectile() {
    m_Projectile = {};
    if (m_game.tutorial().fixesFlowers())
        std::tie(m_Projectile.type, m_nextType) = std::pair(Constants::FLOWER_TYPE_YELLOW, Constants::FLOWER_TYPE_RED);
    else
        std::tie(m_Projectile.type, m_nextType) = m_game.board().chooseFirstTypes(Engine::get().random());
    showFlowers();
    scaleFlowersTo(1);
}

void Ammunition::advance() {
    m_Projectile = {m_nextType};
    m_nextType = m_game.tutorial().fixesFlowers() ? Constants::FLOWER_TYPE_RED
                                                  : m_game.board().chooseRandomType(Engine::get().random());
    showFlowers();
}

void Ammunition::putAway() {
    m_swapping.cancel();
    scaleFlowersTo(0);
}

void Ammunition::SwapProjectiles() {
    exchange({m_nextType});
}

void Ammunition::SwapInPowerUp(int kind) {
    exchange({m_Projectile.type, kind});
}

void Ammunition::gild() {
    m_Projectile.powerUp = Constants::POWERUP_GILDEDFLOWER;
    showFlowers();
}

// The pictures change while they are too small to see.
void Ammunition::exchange(Projectile current) {
    m_nextType = std::exchange(m_Projectile, current).type;
    scaleFlowersTo(0);
    m_swapping.start(FLOWER_SWAP_TIME, [this] {
        showFlowers();
        scaleFlowersTo(1);
        m_swapping.start(FLOWER_SWAP_TIME, [] {});
    });
}

void Ammunition::showFlowers() {
    m_screen.currentFlower.show(m_Projectile);
    m_screen.nextFlower.show({m_nextType});
}

void Ammunition::scaleFlowersTo(double scale) {
    for (FlowerElement* flower : {&m_screen.currentFlower, &m_screen.nextFlower})
        tween(*flower, FLOWER_SWAP_TIME, Ease::Linear).scale(scale).takeOver();
}

} // namespace zumbary

/*
 * Turns a tap on a slot into nothing, a visit to the shop, or a spent power-up whose effect is
 * passed to the bar, the laser or the ammunition. mayUse is asked before UsePowerUp, so a refusal
 * costs the player nothing.
 */
#include "level/play/PowerUpEffects.h"

#include "level/Profile.h"
#include "level/play/Ammunition.h"
#include "level/play/RisingBar.h"
#include "level/play/Shot.h"
#include "level/screen/LaserGuide.h"
#include "level/screen/Launcher.h"
#include "level/screen/PowerUps.h"
#include "level/tutorial/LevelTutorial.h"

namespace zumbary {

using namespace Constants;

void PowerUpEffects::takeSlot(int slot) {
    PowerUps& slots = m_screen.m_PowerUps;
    if (!m_game.isGameActive() || !slots.IsEnabled())
        return;
    const int kind = slots.GetPowerUpType(slot);
    if (kind == POWERUP_NONE)
        openShop(slot);
    else if (mayUse(kind))
        HandlePowerUps(slots.UsePowerUp(slot));
}

// Ice and the laser guide leave the loaded flower alone, so they may be used even when a power-up
// is already loaded; the other kinds then have to wait.
bool PowerUpEffects::mayUse(int kind) const {
    const bool needsLauncher = kind != POWERUP_ICEBOMB && kind != POWERUP_LASERGUIDE;
    if (m_game.ammunition().holdsPowerUp())
        return !needsLauncher;
    return needsLauncher ? m_game.shot().mayFire() : !m_game.shot().isUnderWay();
}

void PowerUpEffects::HandlePowerUps(int kind) {
    m_game.tutorial().onPowerUpUsed(kind);
    switch (kind) {
    case POWERUP_ICEBOMB: m_game.bar().FreezeBar(); break;
    case POWERUP_LASERGUIDE: m_screen.m_Launcher.laser().ShowLaserPowerUp(); break;
    case POWERUP_GILDEDFLOWER: m_game.ammunition().SetGildedFlower(); break;
    default: m_game.ammunition().SwapInPowerUp(kind);
    }
    // The set counts different kinds, not uses: three ice bombs and one laser guide make 2.
    if (m_PowerupsUsed.set(kind).count() >= ACHIEVEMENT_EMPOWERED_USE)
        award(m_game, AchievementRef::Empowered);
}

void PowerUpEffects::openShop(int slot) {
    // The tutorial can claim the tap by returning false, and then the shop stays shut and the
    // level runs on.
    if (!m_game.tutorial().onEmptySlot(slot))
        return;
    m_game.PauseGame(true);
    profile().iPowerUpSlotSelected = slot;
    m_game.openDialog(OVERLAY_GAME_SHOP_POWERUP, {*this, [this] { m_game.PauseResumeGame(PAUSE_DELEGATE_CONTINUE); }});
}

} // namespace zumbary

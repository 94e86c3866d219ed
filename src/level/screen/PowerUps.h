// The three power-up slots. Each shows one kind from the player's stock with its number, or a plus when it
// is empty. A touch on a slot reports the slot's name; what a power-up does is the level's business.
// Each slot takes touches on a square larger than its picture. The squares overlap, so a touch on a slot's
// picture or badge is that slot's, and elsewhere in the overlap the slot whose centre is nearest takes it.
#pragma once

#include "catalogue/Codes.h"
#include "engine/display/Sprite.h"

#include <array>

namespace zumbary {

class Image;
class PowerUpCounter;

class PowerUps final : public Sprite {
public:
    // By kind: the picture of a power-up that is loaded into the launcher.
    static constexpr std::array<std::string_view, Constants::NUM_POWERUPS> POWERUP_PROJECTILES{
        "HoneyBomb", "SuperBomb", "IceBomb", "LaserTarget", "Chameleon", "GildedLily"};

    PowerUps();

    // The slot that a touch's target stands for, if any.
    static std::optional<int> slotNamed(std::string_view name);

    // The flag is for the level to ask; it changes only the look here.
    void Enable(bool enabled);
    bool IsEnabled() const { return m_bPowerUpsEnabled; }

    // Fills empty slots from the stock and brings the numbers up to date. With no slot empty it does nothing.
    void UpdatePowerUpSlots();
    // POWERUP_NONE for an empty slot.
    int GetPowerUpType(int slot) const { return m_slots.at(slot).m_PowerUpType; }
    // Takes one from the slot and from the stock, and returns its kind.
    int UsePowerUp(int slot);

    DisplayObject* hitTest(Point point) override;

private:
    struct Slot {
        int m_PowerUpType = Constants::POWERUP_NONE;
        int m_iPowerUpCount = 0;
        DisplayObject* m_touchArea = nullptr;
        Image* m_PowerUpIcon = nullptr;
        PowerUpCounter* m_PowerUpCounter = nullptr;
    };

    Slot* findSlot(int kind);
    static void SetupPowerUp(Slot& slot, int kind, int count);
    static void UpdatePowerUpCount(Slot& slot, int count, double pulseScale);
    static void FinishPulse(Slot& slot);

    std::array<Slot, Constants::NUM_POWERUP_SLOTS> m_slots;
    bool m_bPowerUpsEnabled = true;
};

} // namespace zumbary

/*
 * Shows power-ups from the player's stock in the slots and turns touches into slot names. A slot's
 * kind and count change at once, and its pictures catch up: the icon shrinks or swells, and
 * FinishPulse then draws it from whatever the slot holds by that time. Filling a slot reads the
 * stock in the profile; using one takes from both the slot and the stock.
 */
#include "level/screen/PowerUps.h"

#include "engine/tween/Tween.h"
#include "level/Profile.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/PowerUpCounter.h"

#include <cmath>
#include <ranges>

namespace zumbary {

using Constants::POWERUP_NONE;

namespace {

// By slot. The offsets are from the holder's centre.
constexpr std::array<std::string_view, Constants::NUM_POWERUP_SLOTS> SLOT_NAMES{"PowerUp1", "PowerUp2", "PowerUp3"};
constexpr std::array<double, Constants::NUM_POWERUP_SLOTS> POWERUP_X_OFFSETS{-58, 70, 125};
constexpr std::array<double, Constants::NUM_POWERUP_SLOTS> POWERUP_Y_OFFSETS{-75, 55, -125};

constexpr std::array<std::string_view, Constants::NUM_POWERUPS> POWERUP_ICONS{
    "HoneyBombIcon", "SuperBombIcon", "IceBombIcon", "LaserIcon", "ChameleonIcon", "GildedLilyIcon"};

constexpr Point HOLDER_CENTRE{50, 100};
constexpr Point COUNTER_OFFSET{50, 74};
constexpr double BGIMAGE_SIZE = 200;
constexpr double DISABLED_ALPHA = 0.5;

constexpr double POWERUP_ANIMATION_TIME = 0.5;
constexpr double HALF_TIME = POWERUP_ANIMATION_TIME / 2;
constexpr double GAIN_PULSE = 1.2;
constexpr double USE_PULSE = 0.8;

const Texture& iconOf(int kind) {
    return kind == POWERUP_NONE ? popupTexture("PowerUpPlus") : gameTexture(POWERUP_ICONS[kind]);
}

} // namespace

PowerUps::PowerUps() {
    addCentred(*this, gameTexture("PowerUpHolder"), scaled(HOLDER_CENTRE));
    for (std::size_t index = 0; index < m_slots.size(); ++index) {
        const std::string_view name = SLOT_NAMES[index];
        const Point centre = scaled(HOLDER_CENTRE + Point{POWERUP_X_OFFSETS[index], POWERUP_Y_OFFSETS[index]});
        Slot& slot = m_slots[index];
        // The touch area stands apart from the picture, so that it stays whole while that pulses.
        slot.m_touchArea = &addTouchArea(*this, scaled(Rect{0, 0, BGIMAGE_SIZE, BGIMAGE_SIZE}));
        slot.m_touchArea->setName(name);
        placeAt(*slot.m_touchArea, centre);
        slot.m_PowerUpIcon = &addCentred(*this, iconOf(POWERUP_NONE), centre);
        slot.m_PowerUpIcon->setName(name);
    }
    // A second pass, so that the badges lie above all the icons; hitTest relies on that.
    for (Slot& slot : m_slots) {
        slot.m_PowerUpCounter = &add<PowerUpCounter>();
        slot.m_PowerUpCounter->setPosition(slot.m_PowerUpIcon->position() + scaled(COUNTER_OFFSET));
    }
    UpdatePowerUpSlots();
}

std::optional<int> PowerUps::slotNamed(std::string_view name) {
    const auto found = std::ranges::find(SLOT_NAMES, name);
    // The distance from the start is the slot's index: "PowerUp2" gives 1.
    return found == SLOT_NAMES.end() ? std::nullopt : std::optional<int>(found - SLOT_NAMES.begin());
}

DisplayObject* PowerUps::hitTest(Point point) {
    // A badge reaches past the line midway to its neighbour's centre, and is drawn above that neighbour's picture.
    // The pictures lie wholly on their own side of those lines.
    for (Slot& slot : std::views::reverse(m_slots))
        if (slot.m_PowerUpType != POWERUP_NONE && slot.m_PowerUpCounter->covers(point))
            return slot.m_touchArea;
    // Outside the badges the nearest centre wins. In design units the point (60, 100) lies in the
    // squares of the first two slots, whose centres are (-8, 25) and (120, 155): about 101 away
    // from one and 81 from the other, so the second takes it. On a tie the lower slot keeps it.
    DisplayObject* nearest = nullptr;
    double nearestDistance = INFINITY;
    for (const Slot& slot : m_slots) {
        const Rect square = slot.m_touchArea->bounds();
        const Point away = point - square.centre();
        if (const double distance = std::hypot(away.x, away.y); square.contains(point) && distance < nearestDistance) {
            nearest = slot.m_touchArea;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void PowerUps::Enable(bool enabled) {
    m_bPowerUpsEnabled = enabled;
    // The tutorial only ever uses the first slot.
    const bool firstOnly = Constants::isTutorialLevel(profile().tutorialStage());
    for (Slot& slot : m_slots)
        slot.m_PowerUpIcon->setAlpha(enabled && (!firstOnly || &slot == &m_slots.front()) ? 1 : DISABLED_ALPHA);
}

// Asked for POWERUP_NONE, it finds the first empty slot; null means that no slot shows the kind.
PowerUps::Slot* PowerUps::findSlot(int kind) {
    const auto found = std::ranges::find(m_slots, kind, &Slot::m_PowerUpType);
    return found == m_slots.end() ? nullptr : &*found;
}

void PowerUps::UpdatePowerUpSlots() {
    if (!findSlot(POWERUP_NONE))
        return;
    const PlayerSaveData& player = profile().GetPlayerSaveData();
    for (int kind = 0; kind < Constants::NUM_POWERUPS; ++kind) {
        const int owned = player.iPowerUps[kind];
        if (owned <= 0)
            continue;
        // Keeps a saved slot within the array: -1 becomes 0 and 7 becomes 2.
        Slot& preferred = m_slots[std::clamp(player.iPowerUpSlot[kind], 0, Constants::NUM_POWERUP_SLOTS - 1)];
        // A kind on show gets its new number. Otherwise it goes to its saved slot, or to the first
        // empty one if that is taken; with none left it stays in the stock unseen.
        if (Slot* showing = findSlot(kind))
            UpdatePowerUpCount(*showing, owned, GAIN_PULSE);
        else if (Slot* empty = preferred.m_PowerUpType == POWERUP_NONE ? &preferred : findSlot(POWERUP_NONE))
            SetupPowerUp(*empty, kind, owned);
    }
}

int PowerUps::UsePowerUp(int index) {
    Slot& slot = m_slots.at(index);
    // Copied, because SetupPowerUp overwrites the slot's kind before it is returned.
    const int kind = slot.m_PowerUpType;
    if (kind == POWERUP_NONE)
        return kind;

    int& owned = profile().GetPlayerSaveData().iPowerUps[kind];
    owned = std::max(0, owned - 1);
    if (slot.m_iPowerUpCount > 1)
        UpdatePowerUpCount(slot, slot.m_iPowerUpCount - 1, USE_PULSE);
    else
        SetupPowerUp(slot, POWERUP_NONE, 0);
    return kind;
}

void PowerUps::SetupPowerUp(Slot& slot, int kind, int count) {
    slot.m_PowerUpType = kind;
    slot.m_iPowerUpCount = count;
    slot.m_PowerUpCounter->setText(std::to_string(count));
    // The callback keeps a reference to the slot, which holds because the slots sit in a fixed
    // array. At scale 0 the texture can change unseen.
    tween(*slot.m_PowerUpIcon, HALF_TIME, Ease::BackIn).scale(0).onComplete([&slot] { FinishPulse(slot); });
    tween(*slot.m_PowerUpCounter, count > 0 ? POWERUP_ANIMATION_TIME : HALF_TIME, Ease::BackIn)
        .alpha(count > 0 ? 1 : 0)
        .takeOver();
}

void PowerUps::UpdatePowerUpCount(Slot& slot, int count, double pulseScale) {
    // The same number again makes no pulse, so a refresh stirs just those slots whose count has
    // changed.
    if (std::exchange(slot.m_iPowerUpCount, count) == count)
        return;
    slot.m_PowerUpCounter->setText(std::to_string(count));
    tween(*slot.m_PowerUpIcon, HALF_TIME, Ease::BackOut).scale(pulseScale).onComplete([&slot] { FinishPulse(slot); });
}

void PowerUps::FinishPulse(Slot& slot) {
    slot.m_PowerUpIcon->setTexture(iconOf(slot.m_PowerUpType));
    // Icons may differ in size, so the pivot is set anew to keep the centre in place.
    slot.m_PowerUpIcon->alignPivot();
    tween(*slot.m_PowerUpIcon, HALF_TIME, Ease::BackOut).scale(1);
}

} // namespace zumbary

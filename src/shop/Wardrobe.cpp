/*
 * Makes cells from the item tables and keeps a pointer to each gear cell, so that one tap can
 * refresh them all. The profile's bCustomGearActive flags are the record of what is worn:
 * SelectCustomGear() changes them first and then copies them to the cells. Gear from both kinds of
 * page goes into the same list, so a change made on one page also shows on the other.
 */
#include "shop/Wardrobe.h"

#include "model/profile/ZumbaryPlayer.h"
#include "ui/AudioManager.h"

namespace zumbary {
namespace {

using namespace Constants;

constexpr double ROW_PITCH = 560;
constexpr double UNLOCK_SOUND_DELAY = 0.5;

PlayerSaveData& belongings() {
    return ZumbaryPlayer::RetInstance().GetPlayerSaveData();
}

// By the tables rather than by the cells, since a shop may show only some of the gear.
void takeOffAll(int itemType) {
    for (const auto table : std::array<std::span<const ShopItem>, 2>{SHOP_UPGRADES, SHOP_CUSTOMGEAR})
        for (const ShopItem& item : table)
            if (item.ItemType == itemType)
                belongings().bCustomGearActive[item.type] = false;
}

// The cell starts locked even when the quest is complete, so that the player sees it open.
void lockUntilEarned(OverlayGridItem& cell, const ShopItem& royalty) {
    cell.SetLocked(royalty.lockdesc, true);
    if (!ZumbaryPlayer::RetInstance().CheckDLCIslandsCompleted())
        return;
    cell.SetLocked(royalty.lockdesc, false);
    delayedCall(cell, UNLOCK_SOUND_DELAY, [] { playSound("Unlock"); });
    belongings().unlockRoyalty();
}

} // namespace

void Wardrobe::showUpgrades(ShopPage& page) {
    for (int slot = 0; slot < std::ssize(SHOP_UPGRADES); ++slot) {
        const ShopItem& item = SHOP_UPGRADES[slot];
        // Launchers can be put on, so they get a cell that answers taps; the other upgrades are
        // only shown as purchased.
        const bool isGear = item.ItemType == ITEMTYPE_LAUNCHER;
        Owned<OverlayGridItem> made = isGear ? makeGearCell(item, slot) : make<OverlayGridItem>(item, false, slot);
        // Slot 0 has the first row to itself. Slot 1 goes to place 4 + 1 - 1 = 4, the start of the
        // second row, and slot 5 to place 8, the start of the third.
        OverlayGridItem& cell = slot == 0 ? page.addFeaturedCell(std::move(made))
                                          : page.addCell(std::move(made), ShopPage::COLUMNS + slot - 1, ROW_PITCH);
        if (!isGear)
            cell.SetPurchased();
    }
}

void Wardrobe::showCustomGear(ShopPage& page) {
    for (int slot = 0; slot < std::ssize(SHOP_CUSTOMGEAR); ++slot) {
        const ShopItem& item = SHOP_CUSTOMGEAR[slot];
        OverlayGridItem& cell = page.addCell(makeGearCell(item, slot), slot, ROW_PITCH);
        if (item.locked && !belongings().bDLCCustomGearUnlocked)
            lockUntilEarned(cell, item);
    }
}

Owned<OverlayGridItem> Wardrobe::makeGearCell(const ShopItem& item, int slot) {
    Owned<OverlayGridItem> cell =
        make<OverlayGridItem>(item, false, slot, [this](int, OverlayGridItem& tapped) { SelectCustomGear(tapped); });
    cell->AddCustomGearHandling();
    cell->ActivateCustomGear(belongings().bCustomGearActive[item.type]);
    // The list does not own the cell: the caller hands it on to a page, and the pointer is good
    // for as long as that page keeps it.
    m_gearCells.push_back(cell.get());
    return cell;
}

void Wardrobe::SelectCustomGear(const OverlayGridItem& cell) {
    const int gear = cell.GetType();
    // Gear that the player does not own ignores the tap, and what is worn stays as it was.
    if (!belongings().bCustomGear[gear])
        return;
    auto& worn = belongings().bCustomGearActive;
    // Must be read before takeOffAll() clears the flag, or gear that is on could not be taken off.
    // Tapping worn gear gives false and leaves nothing of its type on; tapping another piece gives
    // true, and it replaces the old one.
    const bool putOn = !worn[gear];
    takeOffAll(cell.GetItemType());
    worn[gear] = putOn;
    // Every cell is refreshed, not just the tapped one, because another piece may have come off.
    for (OverlayGridItem* each : m_gearCells)
        each->ActivateCustomGear(worn[each->GetType()]);
}

} // namespace zumbary

/*
 * Checks a cell of a dialog's grid, as used for shop items, gear and achievements. Cells are added
 * straight to the stage, tapped at the centre of their panel, and read through shown(). The ids
 * that their callback hands back gather in presses.
 */
#include "dialogs/OverlayGridItem.h"
#include "support/UiFixture.h"

#include <gmock/gmock.h>

namespace zumbary {
namespace {

using namespace testing;

class OverlayGridItemTest : public UiFixture {
protected:
    OverlayGridItem& addCell(const ShopItem& item) {
        // The 7 is the id given to the cell, and a press must bring back the same number.
        return tree().add<OverlayGridItem>(item, false, 7, [this](int id, OverlayGridItem&) { presses.push_back(id); });
    }
    void tapIcon(OverlayGridItem& cell) {
        tap(cell.panelBounds().centre());
        step();
    }

    std::vector<int> presses;
};

TEST_F(OverlayGridItemTest, AResultShowsForTwoSecondsAfterTheLatestTap) {
    auto& cell = addCell(Constants::SHOP_POWERUPS[0]);
    cell.AddItemCost("90", Constants::PAYWITH_COINS);
    cell.TriggerResult(false);
    wait(1.5);
    tapIcon(cell);
    EXPECT_THAT(presses, ElementsAre(7));
    // Comes about 1.5 s after the first result, whose two seconds would end 0.5 s from now. The
    // tick still showing after 1.9 s proves that the time was begun afresh; after 2.1 s it is
    // gone.
    cell.TriggerResult(true);
    wait(1.9);
    EXPECT_THAT(shown(cell), AllOf(Contains("tick"), Not(Contains("cross"))));
    wait(0.2);
    EXPECT_THAT(shown(cell), Not(Contains("tick")));

    cell.TriggerResult(true);
    // Buying makes the tick permanent and removes the price, even though a result was still being
    // shown.
    cell.SetPurchased();
    wait(3);
    EXPECT_THAT(shown(cell), AllOf(Contains("tick"), Not(Contains("90"))));
}

TEST_F(OverlayGridItemTest, LockedGearHidesItsLabelAndTakesTapsASecondAfterUnlocking) {
    loadSheets(Constants::MENU_MAP);
    auto& cell = addCell(Constants::SHOP_CUSTOMGEAR[6]);
    cell.AddCustomGearHandling();
    cell.SetLocked("Locked", true);
    EXPECT_THAT(shown(cell), AllOf(Contains("Locked"), Not(Contains("Put On"))));
    cell.SetLocked("", false);
    // A tap right after unlocking is swallowed. The same tap counts once a second has passed.
    tapIcon(cell);
    EXPECT_THAT(presses, IsEmpty());
    wait(1);
    EXPECT_THAT(shown(cell), AllOf(Contains("Put On"), Not(Contains("Locked"))));
    tapIcon(cell);
    EXPECT_THAT(presses, SizeIs(1));
    cell.ActivateCustomGear(true);
    EXPECT_THAT(shown(cell), Contains("Wearing"));
}

TEST_F(OverlayGridItemTest, EveryRowOfTheCatalogueHasItsPicture) {
    using namespace Constants;
    loadSheets(MENU_MAP);
    // The tables differ in length, so they are listed as spans to go through one loop.
    for (const auto table : std::initializer_list<std::span<const ShopItem>>{SHOP_POWERUPS, SHOP_EXTRATIME,
                                                                             SHOP_UPGRADES, SHOP_CUSTOMGEAR})
        for (const ShopItem& item : table)
            EXPECT_THAT(shown(addCell(item)), Contains(item.imgRef.str()));
    for (const AchievementInfo& achievement : ACHIEVEMENTS) {
        auto& cell = tree().add<OverlayGridItem>(achievement, 120);
        // The first entry is the picture furthest back: a blank one until the achievement is
        // completed, then its own.
        EXPECT_EQ(shown(cell)[0], "Achievements_blank");
        cell.SetCompleted();
        EXPECT_EQ(shown(cell)[0], achievement.imgRef);
    }
}

} // namespace
} // namespace zumbary

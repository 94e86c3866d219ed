/*
 * Dresses the player in the map's shop and checks what is worn, what the cells say and what a
 * level then shows. Items are tapped by the title of their cell, and the profile is read back as
 * the list of active gear. Restarts prove that the choice, and the unlocking of Royalty, are kept.
 */
#include "flow/ShopFixture.h"

namespace zumbary {
namespace {

using namespace testing;
using namespace Constants;

class MapShopTest : public ShopFixture {
protected:
    void openGear() { play("tap @shopButton\ntap @Customgear"); }
    // Gives indices in rising order, so ElementsAre can be used whatever order the gear was tapped
    // in.
    static std::vector<int> gearOn() {
        std::vector<int> worn;
        for (int gear = 0; gear < NUM_CUSTOM_GEAR; ++gear)
            if (belongings().bCustomGearActive[gear])
                worn.push_back(gear);
        return worn;
    }
};

TEST_F(MapShopTest, OneOutfitAndOneLauncherAreOnAtATimeAndShowInALevel) {
    enterMap();
    play("tap @shopButton");
    tapCell("Royal Seal");
    tapCell("Hi-Tech Shooter");
    play("tap @Customgear");
    tapCell("Beachwear");
    tapCell("Knight");
    EXPECT_THAT(gearOn(), ElementsAre(CUSTOM_GEAR_04, CUSTOM_GEAR_07));
    EXPECT_TRUE(cellShows("Beachwear", "Put On"));
    EXPECT_TRUE(cellShows("Knight", "Wearing"));

    // A tap on gear that is worn takes it off, so of the earlier two neither is left: the Knight
    // is removed and the launcher replaced.
    tapCell("Knight");
    tapCell("Rustic Shooter");
    EXPECT_THAT(gearOn(), ElementsAre(CUSTOM_GEAR_06));
    tapCell("Thermals");
    play("tap @Upgrades");
    EXPECT_TRUE(cellShows("Hi-Tech Shooter", "Use"));

    play("tap @CloseButton\nrestart");
    startLevel(0);
    EXPECT_TRUE(showsName("Launcher02"));
    EXPECT_TRUE(showsName("RuduOutfit03"));
}

TEST_F(MapShopTest, TheFirstVisitEarnsTheTwoAchievementsForOwningEverything) {
    enterMap();
    EXPECT_FALSE(achieved(AchievementRef::Upgraded));
    play("tap @shopButton\ntap @CloseButton\ntap @shopButton\nwait 1");
    EXPECT_THAT(newlyAchieved, UnorderedElementsAre("Upgraded", "Fancy_Dress"));
}

TEST_F(MapShopTest, RoyaltyIsUnlockedOnceWhenTheExtraQuestIsComplete) {
    enterMap();
    openGear();
    tapCell("Royalty");
    EXPECT_TRUE(cellShows("Royalty", TextLibrary::CUSTOMGEAR_DESCRIPTION_08_01));
    EXPECT_THAT(gearOn(), IsEmpty());

    // Completes exactly the extra islands and marks the others incomplete, so the unlocking cannot
    // come from the main road.
    for (const IslandInfo& island : ISLAND_DATA)
        player().GetIslandSaveData(island.name).bComplete = island.dlc;
    play("tap @CloseButton");
    openGear();
    EXPECT_TRUE(game().waitUntil([this] { return hears("Unlock"); }, 1));
    play("wait 1");
    tapCell("Royalty");
    EXPECT_THAT(gearOn(), ElementsAre(CUSTOM_GEAR_08));

    play("restart");
    enterMap();
    openGear();
    // Still worn after the restart, and the text that describes how to earn it is gone.
    EXPECT_TRUE(cellShows("Royalty", "Wearing"));
    EXPECT_FALSE(showsText(TextLibrary::CUSTOMGEAR_DESCRIPTION_08_01));
}

} // namespace
} // namespace zumbary

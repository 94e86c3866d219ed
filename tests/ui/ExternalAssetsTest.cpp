/*
 * Checks which textures survive a change of screen, from the game's sheets to the map's, and that
 * asking for a picture that is not loaded throws an error naming it.
 */
#include "support/UiFixture.h"
#include "ui/Pictures.h"

#include <gmock/gmock.h>

namespace zumbary {
namespace {

using namespace testing;

using ExternalAssetsTest = UiFixture;

TEST_F(ExternalAssetsTest, AScreensSheetsGoWithItAndTheSharedOnesStay) {
    // Weak pointers keep nothing alive, so expired() shows that the texture itself was freed. A
    // strong pointer here would make the test fail.
    const std::weak_ptr game = gameTexture("FlowerRed01").gpu();
    const std::weak_ptr background = ExternalAssets::getBackground(Constants::AREA_GAME).gpu();
    const std::weak_ptr popup = popupTexture("CloseButton").gpu();

    loadSheets(Constants::MENU_MAP);
    EXPECT_TRUE(game.expired());
    EXPECT_TRUE(background.expired());
    // The same object, so the shared sheet was kept and not loaded anew.
    EXPECT_EQ(popup.lock(), popupTexture("CloseButton").gpu());
    EXPECT_TRUE(ExternalAssets::getBackground(Constants::AREA_GAME));
    EXPECT_THAT([] { hiveTexture("HiveTop.png"); }, ThrowsMessage<std::exception>(HasSubstr("Hive")));
    EXPECT_THAT([] { mapTexture("Atlantis"); }, ThrowsMessage<std::exception>(HasSubstr("Atlantis")));
    for (const IslandInfo& island : Constants::ISLAND_DATA)
        EXPECT_TRUE(mapTexture(island.theme));
}

} // namespace
} // namespace zumbary

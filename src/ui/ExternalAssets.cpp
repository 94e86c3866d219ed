/*
 * Passes each request on to the one AssetStandard, turning screen refs and areas into its groups
 * and atlases; no state is kept here. initialise() has to come before the first loadData(),
 * because the library it sets decides which files are loaded.
 */
#include "ui/ExternalAssets.h"

#include "catalogue/Names.h"
#include "catalogue/RunState.h"
#include "ui/AssetStandard.h"

namespace zumbary::ExternalAssets {

void initialise() {
    AssetStandard::get().setLibrary(libraryFor(Constants::sDevice));
}

void loadData(std::string_view menuRef) {
    // Any other ref starts no loading and leaves ready() as it was.
    if (menuRef == Constants::MENU_MAP)
        AssetStandard::get().loadGroup(Constants::AREA_MAP);
    else if (menuRef == Constants::MENU_GAME)
        AssetStandard::get().loadGroup(Constants::AREA_GAME);
}

bool ready() {
    return AssetStandard::get().ready();
}

void clearData() {
    AssetStandard::get().unloadPrevious();
}

const TextureAtlas& getAtlas(int area, std::string_view region) {
    const AssetStandard& assets = AssetStandard::get();
    if (area == Constants::AREA_MAP)
        return assets.getMapAtlas(region);
    // The region plays no part outside the map, as these areas have one sheet each.
    return area == Constants::AREA_BOARD ? assets.getGameBoardAtlas() : assets.getAtlas();
}

const TextureAtlas& getOverlayAtlas(std::string_view region) {
    return AssetStandard::get().getOverlayAtlas(region);
}

const TextureAtlas& getTutAtlas() {
    return AssetStandard::get().getTutAtlas();
}

const TextureAtlas& getAchievementsAtlas() {
    return AssetStandard::get().getAchievementsAtlas();
}

Texture getBackground(int area) {
    // Also empty while the game's background is not loaded; unlike the atlases, it does not throw.
    return area == Constants::AREA_GAME ? AssetStandard::get().getGame() : Texture();
}

Texture hcTile() {
    return AssetStandard::get().honeycomb();
}

} // namespace zumbary::ExternalAssets

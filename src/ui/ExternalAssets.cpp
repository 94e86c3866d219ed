#include "ui/ExternalAssets.h"

#include "catalogue/Names.h"
#include "catalogue/RunState.h"
#include "ui/AssetStandard.h"

namespace zumbary::ExternalAssets {

void initialise() {
    AssetStandard::get().chooseLibrary(Constants::sDevice);
}

void loadData(std::string_view menuRef) {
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
    if (area == Constants::AREA_MAP)
        return AssetStandard::get().getMapAtlas(region);
    return AssetStandard::get().atlas(area == Constants::AREA_BOARD ? AssetStandard::Hive : AssetStandard::Game);
}

const TextureAtlas& getOverlayAtlas(std::string_view region) {
    const TextureAtlas& first = AssetStandard::get().atlas(AssetStandard::Popup1);
    return first.has(region) ? first : AssetStandard::get().atlas(AssetStandard::Popup2);
}

const TextureAtlas& getTutAtlas() {
    return AssetStandard::get().atlas(AssetStandard::Tutorial);
}

const TextureAtlas& getAchievementsAtlas() {
    return AssetStandard::get().atlas(AssetStandard::Achievements);
}

Texture getBackground(int area) {
    return area == Constants::AREA_GAME ? AssetStandard::get().getGame() : Texture();
}

Texture hcTile() {
    return AssetStandard::get().honeycomb();
}

} // namespace zumbary::ExternalAssets

// The way to the game's sheets of pictures. The map's and the game screen's are there only while that
// screen is; the dialog, tutorial and achievement sheets and the background come with the first screen.
// Asking for a sheet that is not there throws. ui/Pictures.h has the short way to a single picture.
#pragma once

#include "catalogue/Codes.h"
#include "catalogue/FixedText.h"
#include "engine/display/TextureAtlas.h"

namespace zumbary::ExternalAssets {

// Stands for the two faces in assets/fonts, in which the engine draws every text.
inline constexpr FixedText FONT_STANDARD = "BPreplay";

// Chooses the files that suit the device class.
void initialise();

// Starts loading the sheets of MENU_MAP or MENU_GAME.
void loadData(std::string_view menuRef);
bool ready();
// Releases the sheets of the screen that was loaded last.
void clearData();

// AREA_MAP gives the map sheet that holds the region, AREA_BOARD the hive, any other the game sheet.
const TextureAtlas& getAtlas(int area = Constants::AREA_GAME, std::string_view region = {});
const TextureAtlas& getOverlayAtlas(std::string_view region);
const TextureAtlas& getTutAtlas();
const TextureAtlas& getAchievementsAtlas();
// Empty for any area but AREA_GAME.
Texture getBackground(int area);
// The honeycomb behind the daily reward.
Texture hcTile();

} // namespace zumbary::ExternalAssets

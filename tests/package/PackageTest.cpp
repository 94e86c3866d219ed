// Holds the package against the source code: each picture and sound that the code names must be packaged,
// and nothing else may be. A missing picture would otherwise show up only when a player reaches it, and a
// misspelt sound never.

#include "catalogue/Constants.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace zumbary {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using Names = std::set<std::string>; // Each is "shelf/name".

const fs::path ASSETS = ZUMBARY_ASSETS_DIR;

// By the beginning of a sheet's file name: the sheets that one lookup function searches.
const std::map<std::string, std::string> SHELVES{
    {"Game_", "game"},   {"Hive", "hive"},          {"Map_", "map"},
    {"Popup_", "popup"}, {"Tutorial_", "tutorial"}, {"Achievements_", "achievements"},
};

// A place where the code names things: the string literals from `opening` to the end of its statement, or, if
// it ends with a bracket, to the matching one. Each stands for one name per ending.
struct Site {
    std::string shelf;
    std::string file; // Part of the path; empty for any file.
    // Matched as plain source text, spaces included, at each place where it occurs in the file.
    std::string opening;
    // The single empty ending stands for the literal as it is written.
    std::vector<std::string> endings{""};
};

// Gives the two-digit endings of an animation's frames: 3 gives "00", "01" and "02". The zero is
// always put in front, so a count above 10 would yield "010".
std::vector<std::string> frames(int count) {
    std::vector<std::string> endings;
    endings.reserve(count);
    for (int frame = 0; frame < count; ++frame)
        endings.push_back("0" + std::to_string(frame));
    return endings;
}

// Renaming a function or table listed here, or changing the spacing in its opening, makes its
// names vanish from the search, and their pictures are then reported as unused. One file may match
// several rows. The space before "TILES{" keeps that row from matching inside a longer identifier.
const std::vector<Site> SITES{
    {"game", "", "gameTexture("},
    {"game", "FlowerElement", "COLOUR_PICTURES{"},
    {"game", "FlowerElement", ": return"},
    {"game", "PowerUps", "POWERUP_ICONS{"},
    {"game", "PowerUps", "POWERUP_PROJECTILES{"},
    {"game", "GameBackground", "getTextures(", frames(3)},
    {"game", "RuduAnimation", "FACES{"},
    {"game", "RuduAnimation", "m_body(", frames(7)},
    {"game", "RuduAnimation", "m_hat(", frames(4)},
    {"hive", "", "hiveTexture("},
    {"map", "", "mapTexture("},
    {"map", "Islands.h", "FixedText ISLAND_"},
    {"map", "IslandLevelMedal", "iconFor(const LevelSaveData& level) {"},
    {"map", "MapUI", "Button\", ", {"", "Rollover"}},
    {"map", "MapWorld", "SIGHTS{"},
    {"map", "OceanTile", "getTextures(", frames(3)},
    {"popup", "", "popupTexture("},
    {"popup", "EndCeremonyOverlay", "LEVEL_AWARDS{"},
    {"popup", "Leaderboard.cpp", "TABS{"},
    {"popup", "Leaderboard.cpp", "std::pair(", {"_idle", "_active"}},
    {"popup", "OptionsOverlay", "addSwitch("},
    {"popup", "OverlayGridItem", "SPECIAL_ICONS{"},
    {"popup", "ShareButtons", "addButton(", {"_idle", "_active"}},
    {"popup", "ShopTabs.h", "constexpr std::string_view", {"_inactive", "_active"}},
    {"popup", "TileFrame", " TILES{", {"", "_blue"}},
    {"tutorial", "", "tutorialTexture("},
    {"tutorial", "SceneCharacter.h", "constexpr Role"},
    {"achievements", "", "achievementsTexture("},
    {"achievements", "", ": TitledButton("},
    {"banner", "LoadingBanner", "load("},
    {"banner", "LoadingBanner", "picture("},
    {"banner", "LoadingBanner", "pathOf("},
    {"banner", "LoadingBanner", "for ("},
    {"audio", "AudioManager", "ZUMBARY_AUDIO_LIST{"},
};

// Places that play a sound, as against the list in SITES that loads them. The search heeds case,
// hence two rows for the two spellings of the function, while "Music(" matches any call whose name
// ends that way.
const std::vector<Site> SOUNDS_PLAYED{
    {"audio", "", "playSound("},
    {"audio", "", "PlaySound("},
    {"audio", "", "Music("},
    {"audio", "", "_SOUND ="},
    {"audio", "EndCeremonyOverlay", "stamp("},
};

// `at` is the position just after an opening, so the character before it tells which rule applies.
// Without a bracket the site runs to the next semicolon. With one, the result lies just past the
// matching bracket: for `("A", f("B"))` the depth goes 1, 2, 1, 0 and both literals are inside.
std::size_t endOfSite(const std::string& code, std::size_t at) {
    if (code[at - 1] != '(' && code[at - 1] != '{')
        return code.find(';', at);
    // Round and curly brackets share one depth. `at()` throws if the text ends before the depth
    // reaches zero, where plain indexing would run on.
    for (int depth = 1; depth > 0; ++at)
        depth += (code.at(at) == '(' || code[at] == '{') - (code[at] == ')' || code[at] == '}');
    return at;
}

// Adds "shelf/literal" plus each ending for the literals in every site of one file. A literal that
// follows "+ " or begins with an underscore is taken as a suffix built in code and is no name
// itself; `endings` must supply it.
void addNames(const Site& site, const std::string& code, Names& names) {
    // The pattern contains a bracket followed by a quote, which would end a plain raw string,
    // hence the `re` delimiter.
    static const std::regex LITERAL(R"re((\+ )?"([^"]*)")re");
    for (auto at = code.find(site.opening); at != code.npos; at = code.find(site.opening, at)) {
        // The next search starts just after this opening and not after the whole site, so a site
        // nested within another is found as well.
        at += site.opening.size();
        const std::string text = code.substr(at, endOfSite(code, at) - at);
        for (std::sregex_iterator found(text.begin(), text.end(), LITERAL), end; found != end; ++found)
            if (const bool isEnding = (*found)[1].matched || found->str(2).starts_with('_'); !isEnding)
                for (const std::string& ending : site.endings)
                    names.insert(site.shelf + "/" + found->str(2) + ending);
    }
}

Names namedAt(const std::vector<Site>& sites) {
    Names names;
    for (const auto& file : fs::recursive_directory_iterator(ZUMBARY_SOURCE_DIR)) {
        if (!file.is_regular_file())
            continue;
        // The file is read whole, because a site may spread over several lines.
        const std::string code = (std::ostringstream() << std::ifstream(file.path()).rdbuf()).str();
        for (const Site& site : sites)
            if (file.path().filename().string().find(site.file) != std::string::npos)
                addNames(site, code, names);
    }
    return names;
}

// Joins the names found in the source text with those held as data in the catalogue, whose
// `imgRef` fields are read directly. Clothing has its icons on the map shelf and the other items
// of these three lists on the popup shelf.
Names namedByTheCode() {
    Names names = namedAt(SITES);
    const auto addIcons = [&](const auto& items) {
        for (const ShopItem& item : items)
            names.insert((item.ItemType == Constants::ITEMTYPE_CLOTHING ? "map/" : "popup/") + item.imgRef);
    };
    addIcons(Constants::SHOP_POWERUPS);
    addIcons(Constants::SHOP_UPGRADES);
    addIcons(Constants::SHOP_CUSTOMGEAR);
    for (const ShopItem& item : Constants::SHOP_EXTRATIME)
        names.insert("tutorial/" + item.imgRef);
    for (const AchievementInfo& achievement : Constants::ACHIEVEMENTS)
        names.insert("achievements/" + achievement.imgRef);
    // No row of SITES has the "embedded" shelf, so this name is added by hand.
    names.insert("embedded/hcTile");
    return names;
}

// Adds the regions of one atlas list, shelved by how its file name begins. A failed assertion
// leaves only this function: the test is marked as failed, but the caller goes on to the next
// file.
void addRegions(const fs::path& list, Names& names) {
    const auto shelf =
        std::ranges::find_if(SHELVES, [&](const auto& row) { return list.filename().string().starts_with(row.first); });
    pugi::xml_document atlas;
    ASSERT_TRUE(shelf != SHELVES.end() && atlas.load_file(list.c_str())) << list;
    // The list is of use only with its texture, which must lie beside it under the same name.
    ASSERT_TRUE(fs::exists(fs::path(list).replace_extension(".atf"))) << list;
    for (const pugi::xml_node region : atlas.document_element().children())
        names.insert(shelf->second + "/" + region.attribute("name").value());
}

// Collects the names of one picture size; stems ending in "1024" are the reduced set. Sounds come
// in one size and so count for both. An audio name starts after the first underscore, so
// "ZumbaryAudio_Game_Background" becomes "audio/Game_Background". Banner and embedded pictures
// lose everything from the first hyphen on.
Names packaged(bool reduced) {
    Names names;
    for (const auto& file : fs::recursive_directory_iterator(ASSETS)) {
        const std::string stem = file.path().stem().string();
        const std::string folder = file.path().parent_path().filename().string();
        if (folder == "audio")
            names.insert("audio/" + stem.substr(stem.find('_') + 1));
        else if (stem.ends_with("1024") != reduced)
            continue;
        else if (folder == "banner" || folder == "embedded")
            names.insert(folder + "/" + stem.substr(0, stem.find('-')));
        else if (file.path().extension() == ".xml")
            addRegions(file.path(), names);
    }
    return names;
}

// Works on its own copy, so the caller's set stays whole.
Names without(Names names, const Names& others) {
    std::erase_if(names, [&](const std::string& name) { return others.contains(name); });
    return names;
}

TEST(Package, HoldsWhatTheCodeNamesInBothSizesAndNothingElse) {
    const Names named = namedByTheCode();
    // The difference is taken in both directions, and only equal sets leave both empty.
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "half size" : "full size");
        EXPECT_THAT(without(named, packaged(reduced)), IsEmpty()) << "are missing from the package";
        EXPECT_THAT(without(packaged(reduced), named), IsEmpty()) << "are unused, or named at a place that SITES lacks";
    }
    // These are not regions of an atlas, so they are looked up by path.
    for (const char* file : {"ipadgamebg.atf", "iphonegamebg.atf", "fonts/Regular.ttf", "fonts/Bold.ttf", "icon.png"})
        EXPECT_TRUE(fs::exists(ASSETS / file)) << file;
}

TEST(Package, EverySoundThatIsPlayedIsLoaded) {
    const Names played = namedAt(SOUNDS_PLAYED);
    // Guards the next check: if an opening no longer matched the source, the set would shrink, and
    // an empty set would pass.
    EXPECT_THAT(played, testing::IsSupersetOf({"audio/Fire", "audio/Menu2", "audio/BarRaise", "audio/HighScore"}));
    EXPECT_THAT(without(played, namedAt(SITES)), IsEmpty());
}

TEST(Package, IsUnderFortyMegabytes) {
    std::uintmax_t bytes = 0;
    for (const auto& file : fs::recursive_directory_iterator(ASSETS))
        bytes += file.is_regular_file() ? file.file_size() : 0;
    EXPECT_LT(bytes, 40'000'000U);
}

} // namespace
} // namespace zumbary

/*
 * Keeps one optional atlas per sheet and fills the empty slots in two steps. loadGroup() queues
 * the files of the missing sheets, and finishLoading() turns them into atlases once the queue is
 * done, then drops the loader, which is what makes ready() true. Both steps work out the missing
 * sheets afresh from m_area and the slots, so neither may change in between. unloadPrevious() goes
 * by m_area too, so it has to run before the next loadGroup() overwrites it.
 */
#include "ui/AssetStandard.h"

#include "catalogue/FixedText.h"
#include "catalogue/RunState.h"
#include "engine/io/LoaderQueue.h"

namespace zumbary {
namespace {

// AREA_NONE doubles as the mark of a shared sheet. unloadPrevious() returns early on that value,
// so it never drops these.
constexpr int EVERY_AREA = Constants::AREA_NONE;

struct SheetFile {
    FixedText name;
    int area;
    // Added to the name when the library is not full size: "Hive_" is not implied, so Hive gives
    // assets/Hive1024.atf, while Game_Spritesheet gives assets/Game_Spritesheet-1024.atf.
    FixedText reducedEnding = "-1024";
};

// In the order of AssetStandard::Sheet.
constexpr std::array<SheetFile, AssetStandard::SheetCount> SHEETS{{
    {"Map_island_Generic", Constants::AREA_MAP},
    {"Map_island_Environment01", Constants::AREA_MAP},
    {"Map_island_Environment02", Constants::AREA_MAP},
    {"Map_island_Environment03", Constants::AREA_MAP},
    {"Hive", Constants::AREA_GAME, "1024"},
    {"Game_Spritesheet", Constants::AREA_GAME},
    {"Popup_spritesheet01", EVERY_AREA},
    {"Popup_spritesheet02", EVERY_AREA},
    {"Tutorial_spritesheet", EVERY_AREA},
    {"Achievements_spritesheet", EVERY_AREA},
}};

} // namespace

// Both are defaulted here because destroying the unique_ptr needs the complete LoaderQueue, which
// the header only declares.
AssetStandard::AssetStandard() = default;
AssetStandard::~AssetStandard() = default;

void AssetStandard::loadGroup(int area) {
    m_area = area;
    m_loader = std::make_unique<LoaderQueue>();
    for (const Sheet sheet : missingSheets()) {
        m_loader->appendImage(pathOf(sheet, ".atf"));
        m_loader->appendData(pathOf(sheet, ".xml"));
    }
    if (!m_background)
        m_loader->appendImage(m_library.background);
    if (!m_honeycomb)
        m_loader->appendImage(honeycombPath());
    m_loader->load([this] { finishLoading(); });
}

void AssetStandard::finishLoading() {
    for (const Sheet sheet : missingSheets())
        m_atlases[sheet].emplace(m_loader->texture(pathOf(sheet, ".atf"), Constants::fSpritesheetScale),
                                 m_loader->data(pathOf(sheet, ".xml")));
    if (!m_background)
        m_background = m_loader->texture(m_library.background);
    if (!m_honeycomb)
        m_honeycomb = m_loader->texture(honeycombPath(), Constants::fSpritesheetScale);
    // Comes last, because the atlases and textures above are taken out of the queue.
    m_loader.reset();
}

void AssetStandard::unloadPrevious() {
    if (m_area == Constants::AREA_NONE)
        return;
    for (int sheet = 0; sheet < SheetCount; ++sheet)
        if (SHEETS[sheet].area == m_area)
            m_atlases[sheet].reset();
    // The next loadGroup() fetches the background again, whichever area it is for; the honeycomb
    // is kept.
    if (m_area == Constants::AREA_GAME)
        m_background = {};
}

const TextureAtlas& AssetStandard::atlas(Sheet sheet) const {
    if (!loaded(sheet))
        throw std::logic_error("The sheet " + SHEETS[sheet].name + " is not loaded on this screen");
    return *m_atlases[sheet];
}

const TextureAtlas& AssetStandard::getOverlayAtlas(std::string_view region) const {
    // Popup2 is not searched, so a region that neither sheet has also answers Popup2.
    return atlas(atlas(Popup1).has(region) ? Popup1 : Popup2);
}

const TextureAtlas& AssetStandard::getMapAtlas(std::string_view region) const {
    for (const Sheet sheet : {MapGeneric, Environment1, Environment2, Environment3})
        if (atlas(sheet).has(region))
            return atlas(sheet);
    // A region found in none of the four gets the generic sheet rather than an exception.
    return atlas(MapGeneric);
}

std::vector<AssetStandard::Sheet> AssetStandard::missingSheets() const {
    std::vector<Sheet> missing;
    for (int index = 0; index < SheetCount; ++index) {
        const auto sheet = static_cast<Sheet>(index);
        if (!loaded(sheet) && (SHEETS[sheet].area == m_area || SHEETS[sheet].area == EVERY_AREA))
            missing.push_back(sheet);
    }
    return missing;
}

std::string AssetStandard::pathOf(Sheet sheet, std::string_view extension) const {
    return ("assets/" + SHEETS[sheet].name + (m_library.fullSize ? "" : SHEETS[sheet].reducedEnding)).append(extension);
}

std::string_view AssetStandard::honeycombPath() const {
    return m_library.fullSize ? "assets/embedded/hcTile.atf" : "assets/embedded/hcTile-1024.atf";
}

} // namespace zumbary

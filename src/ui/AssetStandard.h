// The store behind ExternalAssets. It loads the sheets of one area at a time, in the version that suits
// the device class, and has them on the GPU by the time it is ready, so that the loading banner hides
// all of that work and no decoded picture stays in memory.
#pragma once

#include "catalogue/Codes.h"
#include "engine/Instance.h"
#include "engine/display/TextureAtlas.h"
#include "ui/DeviceLibrary.h"

#include <array>
#include <optional>

namespace zumbary {

class LoaderQueue;

class AssetStandard final : public Instance<AssetStandard> {
public:
    enum Sheet {
        MapGeneric,
        Environment1,
        Environment2,
        Environment3,
        Hive,
        Game,
        Popup1,
        Popup2,
        Tutorial,
        Achievements,
        SheetCount
    };

    AssetStandard();
    ~AssetStandard();

    void setLibrary(const DeviceLibrary& library) { m_library = library; }

    bool ready() const { return !m_loader; }
    // Also loads whatever is missing of what all areas share.
    void loadGroup(int area);
    void unloadPrevious();

    bool loaded(Sheet sheet) const { return m_atlases[sheet].has_value(); }
    const TextureAtlas& getAtlas() const { return atlas(Game); }
    const TextureAtlas& getGameBoardAtlas() const { return atlas(Hive); }
    const TextureAtlas& getOverlayAtlas(std::string_view region) const;
    const TextureAtlas& getAchievementsAtlas() const { return atlas(Achievements); }
    const TextureAtlas& getTutAtlas() const { return atlas(Tutorial); }
    const TextureAtlas& getMapAtlas(std::string_view region) const;
    const Texture& getGame() const { return m_background; }
    const Texture& honeycomb() const { return m_honeycomb; }

private:
    const TextureAtlas& atlas(Sheet sheet) const;
    std::vector<Sheet> missingSheets() const;
    std::string pathOf(Sheet sheet, std::string_view extension) const;
    std::string_view honeycombPath() const;
    void finishLoading();

    DeviceLibrary m_library;
    int m_area = Constants::AREA_NONE;
    std::array<std::optional<TextureAtlas>, SheetCount> m_atlases;
    Texture m_background;
    Texture m_honeycomb;
    std::unique_ptr<LoaderQueue> m_loader;
};

} // namespace zumbary

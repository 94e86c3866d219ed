// One island of the map: land, scenery, house and sign, under clouds while it is locked, with a ring of
// level medals that pop out when the map zooms in on it. Its origin is the land's top left corner. It
// answers questions from the start, and draws itself a moment later to spread the map's building.
#pragma once

#include "catalogue/Islands.h"
#include "engine/display/Sprite.h"
#include "engine/tween/Timer.h"

namespace zumbary {

class IslandLevelMedal;
class IslandTitle;
class TutorialPointer;

class Island final : public Sprite {
public:
    // What an island takes up with its sign and its shore, in design units.
    static constexpr Rect EXTENT{-215, -780, 1205, 1290};
    // The middle of the land, likewise.
    static constexpr double CENTRE_X = 400;

    // Its waves go into the map's wave layer, beneath all islands.
    Island(const IslandInfo& info, bool unlocked, Sprite& waveLayer);

    const IslandInfo& info() const { return m_info; }
    std::string_view GetIslandName() const { return m_info.name; }
    bool IsDLCIsland() const { return m_info.dlc; }
    bool IsUnlocked() const { return islandUnlocked; }
    bool IsIslandGoldStandard() const;
    // The land and the house or palace are what the player taps to zoom in.
    bool isTapTarget(const DisplayObject* object) const { return object && (object == m_land || object == m_house); }

    void _showLevels();
    void _hideLevels();
    // Builds the ring of medals and faces from the profile, in place of any earlier one.
    void addLevelIcons();
    void removeLevelIcons();

    // Blows the clouds away. The island counts as unlocked once they are gone.
    void _unlock(double seconds);
    void _unlockFirstLevel();

private:
    void build(Sprite& waveLayer);
    void addLand();
    void addSign();
    void addClouds();
    void ShowTutorialPointer();

    const IslandInfo& m_info;
    bool islandUnlocked;
    bool m_levelsShown = false;
    DisplayObject* m_land = nullptr;
    DisplayObject* m_house = nullptr;
    IslandTitle* titleDisplay = nullptr;
    Sprite* m_CloudContainer = nullptr;
    Ref<Sprite> levelIconsContainer;
    Ref<Sprite> friendIconsContainer;
    std::vector<IslandLevelMedal*> m_medals; // In level order.
    Ref<TutorialPointer> m_pointer;
    Timer m_pointerCall{*this, [this] { ShowTutorialPointer(); }};
};

} // namespace zumbary

// The part of the map screen that moves and zooms: the sea, the waves, the paths, the islands, Rudu and the
// signpost. The screen adds them one by one; MapNavigation moves it.
#pragma once

#include "engine/display/Sprite.h"

namespace zumbary {

class Island;
class Rudu;
class Step;

class MapWorld final : public Sprite {
public:
    MapWorld();

    // Also opens, in the profile, the islands that the player's progress has earned.
    void addIslands();
    void addRudu();
    void addSignpost();
    void addBackground();

    // The name must be an island's.
    Island& island(std::string_view name) const;
    // The island that a tap on this object is meant for, if any.
    Island* islandTappedAt(const DisplayObject* target) const;
    bool isSea(const DisplayObject* target) const { return target && target == m_Background; }
    Rudu& rudu() const { return *m_Rudu; }

    void toggleSteps(bool show);

private:
    Sprite& m_IslandContainer;
    Sprite& m_WaveContainer;
    Sprite& m_StepContainer;
    DisplayObject* m_Background = nullptr;
    std::vector<Island*> m_islands; // In number order.
    std::vector<Step*> m_steps;
    Rudu* m_Rudu = nullptr;
};

} // namespace zumbary

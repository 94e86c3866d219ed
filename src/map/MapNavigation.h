// Where the map looks. Zoomed out, the player drags it and taps an island to zoom in; zoomed in, a swipe
// goes to the neighbour and a tap on the sea zooms out. Rudu, the honey jar and the profile's active island
// follow. One finger steers at a time. Its life ends with the world's.
#pragma once

#include "catalogue/Islands.h"
#include "engine/tween/Tween.h"
#include "map/MapDrag.h"

#include <optional>

namespace zumbary {

class Island;
class MapUI;
class MapWorld;

// Until the first level has been started the map can be neither dragged nor zoomed out.
bool inMapTutorial();

class MapNavigation final : public Owner {
public:
    MapNavigation(MapWorld& world, MapUI& ui);

    // False for a touch that is to be ignored: a second finger's, or one that meets a focus or a zoom.
    bool follows(const Touch& touch);
    // For the touches that it follows.
    void onTouch(const Touch& touch);

    // Glides to the island while zoomed out.
    void FocusOnIsland(Island& island);
    // Zooms in on the island in focus, or out again.
    void toggleIslandZoom();
    void ruduFlyToIsland(const Island& island, double seconds = 1);
    bool zoomedIn() const { return m_nMapCurrentScale == Constants::MAP_ZOOMED_IN; }

private:
    void onTap(const DisplayObject* target);
    void scrollMap(int direction);
    Island* GetNextScrollIsland(int direction) const;
    void glide(double seconds);
    void toggleIslandLevels();
    void toggleActiveIsland();

    MapWorld& m_world;
    MapUI& m_ui;
    MapDrag m_drag;
    Island* m_CurrentIslandSelected = nullptr;
    double m_nMapCurrentScale = Constants::MAP_ZOOMED_OUT; // Or the one that a zoom is heading for.
    bool m_bZoomActive = false;                            // Touches wait while a focus or a zoom runs.
    std::optional<int> m_finger;
    bool m_bSwiped = false;
};

} // namespace zumbary

// The map screen, from which every level is reached. It builds its parts in ten steps behind the loading
// banner, starts the tutorial or the ceremony that is due, and shares the touches out between that scene and
// the navigation. When it is hidden its parts are disposed, and with them all that they had running.
#pragma once

#include "engine/tween/Timer.h"
#include "ui/BasicMenu.h"

namespace zumbary {

class Island;
class MapNavigation;
class MapScene;
class MapUI;
class MapWorld;
struct MapParts;

class MapMenu final : public BasicMenu {
public:
    explicit MapMenu(std::string_view menuRef);
    ~MapMenu() override;

    void showMenu() override;
    void hideMenu() override;
    void destroy() override;

    void updateCoins() override;
    void updateMessages(int giftCount) override;

private:
    void init();
    bool checkForEndCeremony();
    void onTouch(const Touch& touch);
    void disposeParts();
    MapParts parts() const;
    Island& activeIsland() const;

    int initCount = 0;
    Timer m_nextBuildStep{*this, [this] { init(); }};
    Ref<MapWorld> m_DragableContainer;
    Ref<MapUI> m_MapUI;
    std::unique_ptr<MapNavigation> m_navigation;
    std::vector<MapScene*> m_scenes;
};

} // namespace zumbary

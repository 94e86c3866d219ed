/*
 * Builds the map in short timed steps while the menu is hidden, then shows it and starts listening
 * to touches. Later steps use what earlier ones made, so their order matters. Touches go to the
 * navigation unless a scene holds the map, and lifted ones also reach the scenes. Showing, hiding
 * and destroying the menu all clear away the parts first.
 */
#include "map/MapMenu.h"

#include "map/Island.h"
#include "map/IslandCompleteCeremony.h"
#include "map/IslandLockedCeremony.h"
#include "map/MapNavigation.h"
#include "map/MapTutorial.h"
#include "map/MapUI.h"
#include "map/MapWorld.h"
#include "model/profile/ZumbaryPlayer.h"
#include "ui/AudioManager.h"

namespace zumbary {

using namespace Constants;

namespace {

constexpr double FIRST_STEP_DELAY = 0.5;
// The ten steps run from 0.5 to 2.3 seconds after showMenu.
constexpr double STEP_INTERVAL = 0.2;

void chooseActiveIsland() {
    ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    // A name that is not in the catalogue falls back to the first island, before settleInterrupted
    // looks up that island's save data.
    if (!findIsland(player.GetActiveIsland()))
        player.SetActiveIsland(ISLAND_DATA.front().name);
    IslandCompleteCeremony::settleInterrupted();
}

} // namespace

MapMenu::MapMenu(std::string_view menuRef) : BasicMenu(menuRef) {}

MapMenu::~MapMenu() = default;

void MapMenu::showMenu() {
    // Also stops a build under way, so showing the menu twice starts again from step 0.
    disposeParts();
    setVisible(false);
    pbReady = false;
    initCount = 0;
    m_nextBuildStep.start(FIRST_STEP_DELAY);
    AudioManager::RetInstance().PlayRandomMusic({"Menu2"});
}

void MapMenu::init() {
    switch (initCount++) {
    case 0: chooseActiveIsland(); break;
    case 1: m_DragableContainer = add<MapWorld>(); break;
    case 2: m_DragableContainer->addIslands(); break;
    case 3:
        m_MapUI = add<MapUI>();
        // Takes both the world and the UI, so it can't be made before this step.
        m_navigation = std::make_unique<MapNavigation>(*m_DragableContainer, *m_MapUI);
        break;
    case 4:
        m_DragableContainer->addRudu();
        m_navigation->ruduFlyToIsland(activeIsland());
        break;
    case 5: m_DragableContainer->addSignpost(); break;
    case 6:
        m_DragableContainer->setScale(MAP_ZOOMED_OUT);
        m_navigation->FocusOnIsland(activeIsland());
        break;
    case 7:
        if (inMapTutorial())
            m_scenes.push_back(&add<MapTutorial>(parts()));
        break;
    case 8:
        // The ceremony check comes first and so runs during the tutorial too. The map zooms in by
        // itself only when there is neither a ceremony nor a tutorial.
        if (!checkForEndCeremony() && !inMapTutorial())
            m_navigation->toggleIslandZoom();
        break;
    default:
        m_DragableContainer->addBackground();
        // Listening starts with the last step, so no touch reaches a half-built map. The return
        // skips the timer below and ends the chain.
        addTouchListener(*m_navigation, [this](const Touch& touch) { onTouch(touch); });
        return BasicMenu::showMenu();
    }
    m_nextBuildStep.start(STEP_INTERVAL);
}

bool MapMenu::checkForEndCeremony() {
    // An account retrieved while the map was building may have changed the active island.
    IslandCompleteCeremony::settleInterrupted();
    const ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    // If both flags are up, only the completion is played, and the other flag stays for a later
    // build.
    if (player.GetIslandCompleteCeremony())
        m_scenes.push_back(&add<IslandCompleteCeremony>(parts()));
    else if (player.GetIslandLockedCeremony())
        m_scenes.push_back(&add<IslandLockedCeremony>(parts()));
    else
        return false;
    return true;
}

void MapMenu::onTouch(const Touch& touch) {
    if (!m_navigation->follows(touch))
        return;
    if (std::ranges::none_of(m_scenes, &MapScene::holdsMap))
        m_navigation->onTouch(touch);
    // Sent even while a scene holds the map, as this is how a tap hurries a ceremony along.
    if (touch.lifted())
        for (MapScene* scene : m_scenes)
            scene->onTouchEnded();
}

void MapMenu::updateCoins() {
    // Coins may change before build step 3 has made the UI.
    if (m_MapUI)
        m_MapUI->updateCoins();
}

void MapMenu::updateMessages(int giftCount) {
    if (m_MapUI)
        m_MapUI->updateMessages(giftCount);
}

void MapMenu::hideMenu() {
    disposeParts();
    BasicMenu::hideMenu();
    AudioManager::RetInstance().StopMusic();
}

void MapMenu::destroy() {
    disposeParts();
    BasicMenu::destroy();
}

void MapMenu::disposeParts() {
    // Comes first, so that no build step can add parts after they are cleared.
    m_nextBuildStep.cancel();
    // Scenes go before the UI and the world that they refer to. The list is emptied before the
    // first is disposed of, so a repeated call finds nothing.
    for (MapScene* scene : std::exchange(m_scenes, {}))
        scene->dispose();
    if (m_MapUI)
        m_MapUI->dispose();
    if (m_DragableContainer)
        m_DragableContainer->dispose();
}

// Valid only from build step 4 on, once all three parts exist.
MapParts MapMenu::parts() const {
    return {*m_DragableContainer, *m_MapUI, *m_navigation};
}

Island& MapMenu::activeIsland() const {
    return m_DragableContainer->island(ZumbaryPlayer::RetInstance().GetActiveIsland());
}

} // namespace zumbary

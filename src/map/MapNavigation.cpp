/*
 * Steers the map by turning one finger's touches into drags, swipes and taps. A touch goes through
 * follows() first and then to onTouch(); swipes and taps end in glide(), whose tween carries the
 * map's scale and position to the island in focus. That focus is null at the start, so
 * FocusOnIsland() or a tap on an island has to set it before anything toggles the zoom or scrolls.
 * The scale field changes before the glide begins, and zoomedIn() therefore tells where a zoom is
 * heading.
 */
#include "map/MapNavigation.h"

#include "map/Island.h"
#include "map/MapLayout.h"
#include "map/MapUI.h"
#include "map/MapWorld.h"
#include "map/Rudu.h"
#include "model/profile/ZumbaryPlayer.h"

#include <cmath>

namespace zumbary {

using namespace Constants;

namespace {

constexpr double RUDU_OFFSET_X = 440;
constexpr double RUDU_OFFSET_Y = 22;
// Zoomed out: how far from the screen's left edge the island in focus begins.
constexpr double ISLAND_ZOOM_OFFSET_X = 250;
// Zoomed out: how far the map may be dragged up and down, at least.
constexpr double LOWER_BOUNDARY = -111;
constexpr double UPPER_BOUNDARY = 200;
// What the score bar covers at the top of the screen, and the buttons at the bottom.
constexpr double TOP_BAR_HEIGHT = 55;
constexpr double BUTTON_ROW_HEIGHT = 100;
constexpr double SPEAKER_HEIGHT = 480; // Likewise, by a character with a speech bubble.
constexpr double SWIPE_DISTANCE = 0.1; // Of the screen's width.

// The map slides sideways only, unless that would leave the island under the bar or what covers the bottom.
Point zoomedOutView(const IslandInfo& island, double coveredHeight = BUTTON_ROW_HEIGHT) {
    const double top = scaled(island.y + Island::EXTENT.y) * MAP_ZOOMED_OUT;
    const double bottom = scaled(island.y + Island::EXTENT.bottom()) * MAP_ZOOMED_OUT;
    // With a global scale of 1, an island whose top would lie at 30 moves the map down by 25 to
    // clear the 55 of the bar; with its top at 80 the map stays at 0.
    const double clearOfBar = std::max(0.0, globalScaled(TOP_BAR_HEIGHT) - top);
    // The smaller value wins, so where an island cannot clear both ends it is the bottom that
    // stays visible and the top that slips under the bar.
    return {globalScaled(ISLAND_ZOOM_OFFSET_X) - scaled(island.x) * MAP_ZOOMED_OUT,
            std::min(clearOfBar, realHeight - globalScaled(coveredHeight) - bottom)};
}

Point zoomedInView(const IslandInfo& island) {
    const Point view = screenRect().centre() - scaled(island.x + Island::CENTRE_X, island.y);
    // Whole pixels keep the pictures sharp.
    return {std::round(view.x), std::round(view.y)};
}

Rect dragBounds() {
    // The rectangle holds positions of the map, not of islands: the island furthest right needs
    // the map furthest left, so it supplies the smallest x.
    const double left = zoomedOutView(*findIsland(MAP_OUTER_ISLANDS.front())).x;
    const double right = zoomedOutView(*findIsland(MAP_OUTER_ISLANDS.back())).x;
    const double upper = globalScaled(UPPER_BOUNDARY);
    double lower = globalScaled(LOWER_BOUNDARY);
    // Widened to the lowest resting place of an island above the button row: if one rests at -180,
    // the range runs from -180 instead of -111.
    for (const IslandInfo& island : ISLAND_DATA)
        lower = std::min(lower, zoomedOutView(island).y);
    return {right, lower, left - right, upper - lower};
}

} // namespace

bool inMapTutorial() {
    return ZumbaryPlayer::RetInstance().tutorialStage() <= TUTORIAL_STAGE_01_MAP;
}

MapNavigation::MapNavigation(MapWorld& world, MapUI& ui)
    : Owner(&world), m_world(world), m_ui(ui), m_drag(world, dragBounds()) {}

bool MapNavigation::follows(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && !m_finger && !m_bZoomActive) {
        // A finger is taken up only as it goes down. One that lands during a focus or a zoom is
        // never stored, so its later moves are ignored too, even after the glide has ended.
        m_finger = touch.id;
        m_bSwiped = false;
    }
    if (m_finger != touch.id)
        return false;
    // This comes before the test of the zoom, as a finger lifted while the map glides must still
    // be let go; otherwise no other could take over.
    if (touch.phase == TouchPhase::Ended)
        m_finger.reset();
    return !m_bZoomActive;
}

void MapNavigation::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Ended) {
        // Lifting the finger counts as a tap only if it neither dragged nor swiped. A cancelled
        // touch still releases a drag but taps nothing.
        if (m_drag.active())
            m_drag.release();
        else if (!m_bSwiped && !touch.cancelled)
            onTap(touch.target);
    } else if (touch.phase == TouchPhase::Moved && zoomedIn()) {
        const double travel = touch.position.x - touch.start.x;
        // On a screen 1000 wide the swipe fires once the finger is more than 100 from where it
        // went down. The flag then blocks further scrolls until the next finger lands.
        if (std::abs(travel) > SWIPE_DISTANCE * realWidth && !std::exchange(m_bSwiped, true))
            scrollMap(travel < 0 ? 1 : -1);
    } else if (touch.phase == TouchPhase::Moved && !inMapTutorial()) {
        m_drag.move(touch);
    }
}

void MapNavigation::onTap(const DisplayObject* target) {
    if (zoomedIn()) {
        if (m_world.isSea(target) && !inMapTutorial())
            toggleIslandZoom();
    } else if (Island* island = m_world.islandTappedAt(target)) {
        m_CurrentIslandSelected = island;
        toggleIslandZoom();
    }
}

void MapNavigation::FocusOnIsland(Island& island) {
    m_CurrentIslandSelected = &island;
    // Cleared when a glide completes. If another glide replaces this one, the completion of the
    // newer one clears it.
    m_bZoomActive = true;
    glide(MAP_SCROLL_SPEED);
}

void MapNavigation::toggleIslandZoom() {
    // A tap on a locked island ends here, with the scale and the map untouched.
    if (!m_CurrentIslandSelected->IsUnlocked())
        return;
    // Has to come first, since the steps below and glide() all ask zoomedIn().
    m_nMapCurrentScale = zoomedIn() ? MAP_ZOOMED_OUT : MAP_ZOOMED_IN;
    if (!zoomedIn())
        m_CurrentIslandSelected->_hideLevels();
    m_bZoomActive = true;
    glide(MAP_ZOOM_SPEED);
    toggleActiveIsland();
    m_world.toggleSteps(!zoomedIn());
}

void MapNavigation::scrollMap(int direction) {
    Island* next = GetNextScrollIsland(direction);
    if (!next || !next->IsUnlocked())
        return;
    // The old island's levels go at once and the new one's appear when the glide ends. Touches are
    // not held meanwhile, so a quick second swipe goes on from the new island.
    std::exchange(m_CurrentIslandSelected, next)->_hideLevels();
    glide(MAP_SCROLL_SPEED);
    toggleActiveIsland();
}

Island* MapNavigation::GetNextScrollIsland(int direction) const {
    const auto here = std::ranges::find(ISLAND_SCROLL_ORDER, m_CurrentIslandSelected->info().name);
    const auto index = here - ISLAND_SCROLL_ORDER.begin() + direction;
    // The order does not wrap round: from place 0 a step of -1 gives -1, and so no island.
    return index >= 0 && index < NUM_ISLANDS ? &m_world.island(ISLAND_SCROLL_ORDER[index]) : nullptr;
}

// Moves the map to the island in focus at the present zoom, in place of whatever else moves it.
void MapNavigation::glide(double seconds) {
    const IslandInfo& island = m_CurrentIslandSelected->info();
    ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    // A speaking character covers more of the bottom than the buttons do, so the zoomed-out view
    // keeps the island higher.
    const bool someoneSpeaks =
        inMapTutorial() || player.GetIslandCompleteCeremony() || player.GetIslandLockedCeremony();
    killTweensOf(m_world);
    tween(m_world, seconds, Ease::SineOut)
        .scale(m_nMapCurrentScale)
        .position(zoomedIn() ? zoomedInView(island)
                             : zoomedOutView(island, someoneSpeaks ? SPEAKER_HEIGHT : BUTTON_ROW_HEIGHT))
        .onComplete([this] { toggleIslandLevels(); });
}

void MapNavigation::toggleIslandLevels() {
    m_bZoomActive = false;
    if (zoomedIn())
        m_CurrentIslandSelected->_showLevels();
}

void MapNavigation::toggleActiveIsland() {
    // Zooming out changes nothing here: the profile and Rudu stay with the island last zoomed in
    // on.
    if (!zoomedIn())
        return;
    ZumbaryPlayer::RetInstance().SetActiveIsland(m_CurrentIslandSelected->GetIslandName());
    ruduFlyToIsland(*m_CurrentIslandSelected);
}

void MapNavigation::ruduFlyToIsland(const Island& island, double seconds) {
    m_world.rudu()._fly(seconds, island.position() + globalScaled(RUDU_OFFSET_X, RUDU_OFFSET_Y));

    const bool collectsHoney =
        !island.IsDLCIsland() && !ZumbaryPlayer::RetInstance().GetIslandSaveData(island.GetIslandName()).bComplete;
    m_ui.ShowHoneyJar(collectsHoney);
    if (collectsHoney)
        m_ui.resetHoney();
}

} // namespace zumbary

/*
 * Steers the game by touch, one decision at a time. moveUntil repeats move until its condition
 * holds, and move asks touchSomething, which looks for the loading banner, a dialog, a level and
 * the map, in that order, and deals with the first that it finds. An answer of false means that
 * game time should pass before the next look, even where crossMap has just swiped. Between moves
 * only the wanted level and the intent are kept; the rest is read afresh from the stage, the level
 * data and the player's profile.
 */
#include "playtest/driver/Traveller.h"

#include "app/MenuController.h"
#include "catalogue/Constants.h"
#include "dialogs/EndCeremonyOverlay.h"
#include "dialogs/LevelOverlay.h"
#include "dialogs/PauseOverlay.h"
#include "dialogs/QuestionOverlay.h"
#include "level/GameController.h"
#include "level/play/LevelEnding.h"
#include "level/screen/PlayScreen.h"
#include "map/Island.h"
#include "map/MapWorld.h"
#include "model/levels/LevelData.h"
#include "model/profile/ZumbaryPlayer.h"
#include "playtest/driver/LevelPlayer.h"
#include "playtest/driver/Whereabouts.h"
#include "shop/GameShopOverlay.h"
#include "ui/LoadingBanner.h"
#include "ui/RedButton.h"

namespace zumbary {

using namespace Constants;
using namespace TextLibrary;

namespace {

// Seconds.
constexpr double GLANCE_INTERVAL = 0.2;
constexpr double SWIPE_TIME = 0.2;
constexpr double HOLD_TIME = 0.4;   // Lets the map catch up with the finger, so that it is not flung.
constexpr double SETTLING_TIME = 1; // A map that is past its edge springs back.
// Enough to lose a slow level, and then to cross the map and win another.
constexpr double LONGEST_JOURNEY = 1800;

// Shares of the screen. The swipe runs over the sea, above the island.
constexpr double SWIPE_HEIGHT = 0.15;
constexpr double SHORE_X = 0.02;
constexpr std::array SHORE_HEIGHTS{0.15, 0.3, 0.45, 0.6, 0.75}; // A neighbouring island may lie at any of them.
constexpr double STROKE_LENGTH = 0.4;

ZumbaryPlayer& player() {
    return ZumbaryPlayer::RetInstance();
}

template <class Dialog>
bool is(const Overlay* dialog) {
    return dynamic_cast<const Dialog*>(dialog) != nullptr;
}

// The result is a position in the scroll order, which crossMap compares and steps from; an unknown
// island gives the end of the list.
auto placeOnMap(std::string_view island) {
    return std::ranges::find(ISLAND_SCROLL_ORDER, island);
}

// The match is exact, so a map at any scale between does not count as zoomed in.
bool isZoomedIn(const MapWorld& world) {
    return world.scaleX() == MAP_ZOOMED_IN;
}

} // namespace

void Traveller::headForLevel(int id, Intent intent) {
    m_level = id;
    m_intent = intent;
}

std::optional<int> Traveller::nextLevel(bool extraQuest) {
    for (const IslandInfo& island : ISLAND_DATA) {
        // Skips the islands of the other road and those that are complete.
        if (island.dlc != extraQuest || player().GetIslandSaveData(island.name).bComplete)
            continue;
        for (int index = 0; index < LEVELS_PER_ISLAND; ++index)
            if (!player().GetLevelSaveData(island.levelId(index)).bCompleted)
                return island.levelId(index);
        // All its levels are won but the island is still not complete, so its last level is played
        // again.
        return island.levelId(LEVELS_PER_ISLAND - 1);
    }
    return std::nullopt;
}

void Traveller::moveUntil(std::string_view aim, const std::function<bool()>& arrived) {
    // The limit is in game time and covers the whole journey, not a single move. The condition is
    // tested first, so one that already holds costs no touch.
    const double limit = m_game.secondsPlayed() + LONGEST_JOURNEY;
    while (!arrived()) {
        if (m_game.secondsPlayed() > limit)
            throw std::runtime_error("no touch leads on to " + std::string(aim));
        move();
    }
}

void Traveller::move() {
    if (touchSomething())
        return;
    // A level is watched closely, for every moment counts towards its medal.
    const GameController* playing = level();
    if (playing && playing->isGameActive())
        m_game.step();
    else
        m_game.wait(GLANCE_INTERVAL);
}

GameController* Traveller::level() {
    const MenuController* controller = screenController(m_game.stage());
    return controller ? childOf<GameController>(controller->screen()) : nullptr;
}

MapWorld* Traveller::map() {
    const MenuController* controller = screenController(m_game.stage());
    return controller ? childOf<MapWorld>(controller->screen()) : nullptr;
}

bool Traveller::isOnMap() {
    const MapWorld* world = map();
    // The scale alone is not enough: a button that can be touched shows that nothing lies over the
    // controls.
    return world && isZoomedIn(*world) && m_game.touchPointOf(Target::named("awardsButton"));
}

bool Traveller::seesResults() {
    return is<EndCeremonyOverlay>(topDialog(m_game.stage()));
}

bool Traveller::wantsToPlay(int id) const {
    // Until the tutorial is over any level will do. With no level wanted the comparison is false,
    // which sends the traveller back to the map.
    return m_level == id || !player().GetTutorialCompleted();
}

bool Traveller::touchSomething() {
    // While the banner shows, nothing behind it is tried.
    if (Constants::loadingBanner().visible())
        return !bannerReady && tapNamed("playbutton");
    if (Overlay* dialog = topDialog(m_game.stage()))
        return leaveDialog(*dialog);
    if (GameController* playing = level())
        return play(*playing);
    return map() && crossMap(*map());
}

bool Traveller::leaveDialog(Overlay& dialog) {
    // The level overlay and the pause overlay are judged by this level: if it is wanted they lead
    // into play, otherwise away from it.
    const int cursor = LevelData::RetInstance().iActiveLevel;
    if (is<EndCeremonyOverlay>(&dialog))
        return leaveResults();
    if (is<LevelOverlay>(&dialog))
        return wantsToPlay(cursor) ? press(BUTTON_TITLE_PLAY) : close();
    if (is<PauseOverlay>(&dialog))
        return wantsToPlay(cursor) ? close() : press(BUTTON_TITLE_RETURNTOMAP);
    // Inside a level the shop may be part of what LevelPlayer has to obey, so it is asked before
    // the shop is closed.
    if (is<GameShopOverlay>(&dialog) && level())
        return LevelPlayer(m_game, *level()).obey() || close();
    if (is<QuestionOverlay>(&dialog)) {
        // The answer given is the first RedButton among the dialog's direct children.
        m_game.tap(childOf<RedButton>(&dialog)->stageBounds().centre());
        return true;
    }
    // Any other dialog is closed, or, if it shows no close button to tap, collected from.
    return close() || press(DAILY_REWARD_OVERLAY_COLLECT);
}

bool Traveller::leaveResults() {
    const int played = LevelData::RetInstance().iActiveLevel;
    const bool won = player().bLevelSuccess;
    if (!player().GetTutorialCompleted())
        return press(won ? BUTTON_TITLE_NEXT : BUTTON_TITLE_REPLAY);
    // The wanted level is replayed whether it was won or lost.
    if (m_level == played)
        return press(BUTTON_TITLE_REPLAY);
    // From an island's last level, Next is the way to the map's ceremonies.
    const bool goesOn = m_level == played + 1 || (played + 1) % LEVELS_PER_ISLAND == 0;
    // With ten levels to an island, level 9 gives 10 % 10 = 0, so after a win Next is pressed even
    // if level 23 is wanted. After a win on level 4 it is pressed for level 5 alone.
    return press(won && goesOn ? BUTTON_TITLE_NEXT : BUTTON_TITLE_RETURNTOMAP);
}

bool Traveller::play(GameController& level) {
    if (level.ending().isRunning())
        return false;
    // Leaving a level takes two moves: this one opens the pause dialog, and leaveDialog then
    // returns to the map.
    if (level.isGameActive() && !wantsToPlay(level.activeLevel()))
        return tapNamed(std::string(PlayScreen::PAUSE_BUTTON_NAME));

    // To lose, the traveller still obeys what the level asks for but does not fire. The tutorial
    // overrides that, as it has to be won to go on.
    const bool shoots = m_intent == Intent::Win || !player().GetTutorialCompleted();
    LevelPlayer hands(m_game, level);
    if (hands.obey())
        return true;
    if (!shoots || !hands.mayFire())
        return false;
    hands.takeTurn();
    return true;
}

bool Traveller::tapSea(const MapWorld& world) {
    const Rect screen = m_game.stage().viewport();
    for (const double down : SHORE_HEIGHTS) {
        // The tap is made only where the hit test finds sea, since a touch on anything else could
        // open it.
        if (const Point shore{SHORE_X * screen.width, down * screen.height};
            world.isSea(m_game.stage().hitTest(shore))) {
            m_game.tap(shore);
            return true;
        }
    }
    return false;
}

bool Traveller::crossMap(MapWorld& world) {
    const int stage = player().GetTutorialSaveData().m_iActiveTutorialStage;
    // During the tutorial the goal is level 0, or level 1 once that stage is reached and the level
    // is unlocked; m_level is ignored till then.
    const int lesson = stage == TUTORIAL_STAGE_03_LEVEL && player().GetLevelSaveData(1).bUnlocked ? 1 : 0;
    const std::optional<int> wanted = player().GetTutorialCompleted() ? m_level : lesson;
    const std::string here = player().GetActiveIsland();
    // With no level wanted, the island is the one where the player already is.
    const IslandInfo* island = wanted ? islandOfLevel(*wanted) : findIsland(here);
    const Rect screen = m_game.stage().viewport();

    if (isZoomedIn(world)) {
        if (island->name == here)
            return wanted && tapNamed("level" + std::to_string(*wanted));
        // The finger moves against the direction of travel. For an island later in the order side
        // is -1, and on a screen 1000 wide the swipe runs from 700 to 300. The neighbour on the
        // way is at -side, which stays within the list because the goal lies further on in that
        // direction.
        const int side = placeOnMap(island->name) > placeOnMap(here) ? -1 : 1;
        // The end of the extra quest opens an island far ahead, to which no swipe leads.
        if (!player().isIslandUnlocked(placeOnMap(here)[-side]))
            return tapSea(world);
        const Point middle{screen.centre().x, SWIPE_HEIGHT * screen.height};
        const Point half{side * STROKE_LENGTH * screen.width / 2, 0};
        m_game.drag(middle - half, middle + half, SWIPE_TIME);
        return false;
    }

    // A scene may hold the map, so neither of these is sure to do anything.
    if (!tapNamed("land" + std::to_string(island->number))) {
        // The map follows the finger, so the stroke is the way from the island to the middle of
        // the screen. It is held to 0.4 of the width: on a screen 1000 wide, an island at 1200
        // needs -700 and gets -400, and later moves do the rest.
        const Point way = screen.centre() - world.island(island->name).localToGlobal({});
        const double reach = STROKE_LENGTH * screen.width;
        const Point stroke{std::clamp(way.x, -reach, reach), std::clamp(way.y, -reach, reach)};
        m_game.touch(TouchPhase::Began, screen.centre());
        m_game.touch(TouchPhase::Moved, screen.centre() + Point{reach, 0}); // Only a sideways jerk starts a drag.
        // Positions are absolute, so this one replaces the jerk, and the map ends up displaced by
        // the stroke alone.
        m_game.touch(TouchPhase::Moved, screen.centre() + stroke);
        m_game.wait(HOLD_TIME);
        m_game.touch(TouchPhase::Ended, screen.centre() + stroke);
        m_game.wait(SETTLING_TIME);
    }
    return false;
}

} // namespace zumbary

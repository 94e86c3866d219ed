/*
 * Builds one island of the map, with its land, sign, clouds and ring of level medals, and plays
 * its unlocking. The constructor only names and places it; build() follows after a short delay and
 * adds the layers from back to front. The medals can be rebuilt on their own: addLevelIcons()
 * discards the old ring and shows the new one at once if m_levelsShown is set. _showLevels() and
 * _hideLevels() keep that flag, and islandUnlocked decides whether it may be set at all.
 */
#include "map/Island.h"

#include "catalogue/Achievements.h"
#include "engine/Engine.h"
#include "map/GetCirclePoints.h"
#include "map/IslandLevelMedal.h"
#include "map/IslandTitle.h"
#include "map/OceanTile.h"
#include "model/profile/ZumbaryPlayer.h"
#include "ui/AudioManager.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/TutorialPointer.h"

#include <algorithm>
#include <cmath>

namespace zumbary {

using namespace Constants;

namespace {

constexpr double BUILD_DELAY = 0.2;
constexpr int NUM_WAVES = 10;
constexpr double WAVE_CENTRE_RISE = 50;
constexpr Point SHALLOWS_CENTRE{400, 290};
constexpr double SHALLOWS_SCALE = 2;

struct Scenery {
    FixedText theme;
    Point offset;
};

constexpr std::array<Scenery, NUM_ISLANDS> SCENERIES{{
    {ISLAND_COUNTRY, {50, -350}},
    {ISLAND_ARCTIC, {3, -233}},
    {ISLAND_JUNGLE, {-13, -488}},
    {ISLAND_FOREST, {6, -466}},
    {ISLAND_DESERT, {36, -148}},
    {ISLAND_SWAMP, {-14, -179}},
    {ISLAND_VOLCANO, {24, -421}},
    {ISLAND_BEACH, {-29, -305}},
    {ISLAND_CASTLE, {-12, -484}},
    {ISLAND_CITY, {-15, -424}},
    {ISLAND_DLC1, {-11, -394}},
    {ISLAND_DLC2, {-5, -387}},
    {ISLAND_DLC3, {-30, -396}},
    {ISLAND_HONEY, {10, -562}},
    {ISLAND_PIRATES, {-12, -561}},
}};

constexpr Point HOUSE_POSITION{198, -241};
constexpr Point PALACE_POSITION{226, -329};
constexpr Point TITLE_POSITION{-215, -780};

struct Cloud {
    Point centre;
    double scale;
};

// From the back to the front: a bank that hides the land but lets the tallest landmarks peep out. A negative scale
// mirrors a cloud.
constexpr std::array<Cloud, 12> CLOUDS{{
    {{-40, -330}, 0.4},
    {{860, -230}, -0.34},
    {{290, -140}, 0.95},
    {{600, -70}, -0.85},
    {{110, 10}, -0.85},
    {{760, 110}, 0.8},
    {{410, 60}, 1.1},
    {{20, 200}, 0.7},
    {{620, 250}, -0.9},
    {{250, 270}, 0.9},
    {{900, 340}, 0.42},
    {{-110, 370}, -0.36},
}};
constexpr double CLOUD_MAX_TILT = 5; // Degrees, either way.
constexpr Point PADLOCK_CENTRE{410, 110};
constexpr double BLOWN_CLOUD_SCALE = 2;
constexpr double BLOWN_CLOUD_MAX_DEGREES = 90;

// The ring is open at the top and the right, which leaves the landmarks in view and Rudu room.
constexpr Point RING_CENTRE{400, 10};
constexpr double RING_RADIUS = 490;
// The ring runs clockwise, so the angle falls from 56 to -118 degrees. The first medal stands at
// about (806, 284), at the lower right, and the last at about (-33, -220), at the upper left.
constexpr double RING_START_DEGREES = 56;
constexpr int RING_ARC_DEGREES = 174;
constexpr Point MEDAL_ORIGIN{350, -70};
constexpr double MEDAL_SHOW_TIME = 0.3;
constexpr double MEDAL_STAGGER = 1.0 / 6;
constexpr double MEDAL_HIDE_TIME = 0.25;

// With ten levels this is 0.83 seconds, half way through the medals' entrance. The first medal is
// complete by then, after 0.17 seconds of delay and 0.3 of showing.
constexpr double POINTER_DELAY = LEVELS_PER_ISLAND * MEDAL_STAGGER / 2;
// The arrow comes slantwise from the land: beneath the first medal it would be behind the shop.
constexpr double POINTER_DISTANCE = 170;
constexpr double POINTER_SLANT = radians(135);

// The level indexes as a range, for the standard algorithms as well as the loops.
constexpr std::array<int, LEVELS_PER_ISLAND> LEVEL_INDEXES{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

Point sceneryOffset(std::string_view theme) {
    // A theme without an entry gets no offset rather than an error.
    const auto scenery = std::ranges::find(SCENERIES, theme, &Scenery::theme);
    return scenery == SCENERIES.end() ? Point{} : scenery->offset;
}

} // namespace

Island::Island(const IslandInfo& info, bool unlocked, Sprite& waveLayer) : m_info(info), islandUnlocked(unlocked) {
    setName(info.name);
    setPosition(scaled(info.x, info.y));
    // The delayed call needs two objects, the island and the wave layer: delayedCall() is given
    // the one, and weak() is called on the other.
    delayedCall(*this, BUILD_DELAY, waveLayer.weak([this, &waveLayer] { build(waveLayer); }));
}

bool Island::IsIslandGoldStandard() const {
    return std::ranges::all_of(LEVEL_INDEXES, [this](int index) {
        return ZumbaryPlayer::RetInstance().GetLevelRanking(m_info.name, index) == PLAYER_PERFORMANCE_GOLD;
    });
}

void Island::build(Sprite& waveLayer) {
    addLand();
    // The shallows and waves belong to the shared layer, not to the island, so the island's own
    // position has to be added.
    addCentred(waveLayer, mapTexture("Shallows"), position() + scaled(SHALLOWS_CENTRE)).setScale(SHALLOWS_SCALE);
    const Point centre = position() + m_land->bounds().centre() - scaled(0, WAVE_CENTRE_RISE);
    for (int index = 0; index < NUM_WAVES; ++index)
        waveLayer.add<OceanTile>(centre, index);
    addSign();
    addClouds();
    addLevelIcons();
}

void Island::addLand() {
    m_land = &add<Image>(mapTexture("Island"));
    m_land->setName("land" + std::to_string(m_info.number));
    const Image& scenery = addPicture(*this, mapTexture(m_info.theme), scaled(sceneryOffset(m_info.theme)));
    m_house = &addPicture(*this, mapTexture(m_info.dlc ? "Palace" : "House"),
                          scaled(m_info.dlc ? PALACE_POSITION : HOUSE_POSITION));
    m_house->setTouchable(true);

    // The pieces must fit together also on a device whose sheets are not quite at its layout's scale.
    const double fit = scaled(2 * CENTRE_X) / m_land->width();
    // At this point the land, scenery and house are the only children, so the sign, clouds and
    // medals added later keep their own scales. The touch area comes after the loop because it
    // copies the scenery's fitted bounds.
    for (int i = 0; i < numChildren(); ++i)
        childAt(i).setScale(fit);

    // The scenery covers most of the land, so it must not take the land's taps; nor is a tap on it one on the sea.
    setChildIndex(addTouchArea(*this, scenery.bounds()), 0);
}

void Island::addSign() {
    titleDisplay = &add<IslandTitle>(m_info.title);
    titleDisplay->setPosition(scaled(TITLE_POSITION));
    titleDisplay->setAlpha(islandUnlocked ? 1 : 0); // The name comes out as the clouds go.
    const auto done = std::ranges::count_if(LEVEL_INDEXES, [this](int index) {
        return ZumbaryPlayer::RetInstance().GetLevelSaveData(m_info.levelId(index)).bCompleted;
    });
    titleDisplay->setCompleteState(static_cast<int>(done), LEVELS_PER_ISLAND);
}

void Island::addClouds() {
    // Made for an unlocked island too, where it stays empty, so that _unlock() can go through it
    // in either case.
    m_CloudContainer = &add<Sprite>();
    m_CloudContainer->setName("clouds");
    if (islandUnlocked)
        return;
    for (const auto& [centre, scale] : CLOUDS) {
        Image& cloud = addCentred(*m_CloudContainer, mapTexture("Cloud"), scaled(centre));
        // Only the horizontal scale keeps the sign: -0.34 mirrors a cloud from left to right
        // without turning it upside down.
        cloud.setScale(scale, std::abs(scale));
        cloud.setRotation(radians(Engine::get().random().between(-CLOUD_MAX_TILT, CLOUD_MAX_TILT)));
    }
    // The padlock shares the clouds' container and so is blown away with them.
    addCentred(*m_CloudContainer, mapTexture("Padlock"), scaled(PADLOCK_CENTRE));
}

void Island::addLevelIcons() {
    // Lets this method serve the first build and every rebuild alike.
    removeLevelIcons();
    levelIconsContainer = add<Sprite>();
    // Friends' faces get a container of their own above the medals, so that they can be shown and
    // hidden all at once.
    friendIconsContainer = add<Sprite>();
    friendIconsContainer->setVisible(false);

    ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    const auto ring = GetCirclePoints::getPointsAroundCircumference(
        RING_CENTRE.x, RING_CENTRE.y, RING_RADIUS, LEVELS_PER_ISLAND, RING_START_DEGREES, RING_ARC_DEGREES);
    for (const int index : LEVEL_INDEXES) {
        const Point place = scaled(ring[index].x, ring[index].y);
        auto& medal = levelIconsContainer->add<IslandLevelMedal>(
            m_info, index, Point{std::trunc(place.x), std::trunc(place.y)}, scaled(MEDAL_ORIGIN));
        if (player.isLinked())
            medal.addFriends(*friendIconsContainer);
        m_medals.push_back(&medal);
    }
    // Checked with every build of the ring, so a last gold medal counts as soon as the ring is
    // rebuilt.
    if (IsIslandGoldStandard())
        player.SetAchievementProgress(this, AchievementRef::Golden_Touch, 1);

    // A quick player is zoomed in by the time a ceremony rebuilds the ring.
    if (m_levelsShown)
        _showLevels();
}

void Island::removeLevelIcons() {
    if (!levelIconsContainer)
        return;
    // These are plain pointers to medals inside the container, so they must not outlive it.
    m_medals.clear();
    levelIconsContainer->dispose();
    friendIconsContainer->dispose();
}

void Island::_showLevels() {
    // On an unlocked island the flag is set even if the medals are not built yet; addLevelIcons()
    // then shows them when it has made them. A locked island never counts as shown.
    m_levelsShown = islandUnlocked;
    if (!m_levelsShown || !levelIconsContainer)
        return;
    // The medals appear one after another: the first starts after 0.17 seconds, the tenth after
    // 1.67.
    for (const int index : LEVEL_INDEXES)
        m_medals[index]->_show(MEDAL_SHOW_TIME, (index + 1) * MEDAL_STAGGER);
    friendIconsContainer->setVisible(true);
    if (ZumbaryPlayer::RetInstance().tutorialStage() == TUTORIAL_STAGE_01_MAP)
        m_pointerCall.start(POINTER_DELAY);
}

void Island::_hideLevels() {
    m_levelsShown = false;
    for (IslandLevelMedal* medal : m_medals)
        medal->_hide(MEDAL_HIDE_TIME);
    if (friendIconsContainer)
        friendIconsContainer->setVisible(false);
    // Both a call still pending and an arrow already up have to go, or the arrow would point at a
    // hidden medal.
    m_pointerCall.cancel();
    if (m_pointer)
        m_pointer->dispose();
}

void Island::ShowTutorialPointer() {
    if (m_pointer || m_medals.empty())
        return;
    m_pointer = add<TutorialPointer>();
    m_pointer->setName("medalPointer");
    m_pointer->setPosition(m_medals.front()->position());
    m_pointer->setRotation(POINTER_SLANT);
    // The offset lies in the pointer's turned space: 170 units down, turned by 135 degrees, is
    // about 120 to the left and 120 up from the medal.
    m_pointer->ShowPointer(TutorialPointer::POINTER_DIRECTION_UP, 0, scaled(POINTER_DISTANCE));
}

// Needs build() to have run, since it uses the cloud container and the sign. Each cloud keeps the
// sign of its horizontal scale as it grows; going from -0.85 to 2 would squeeze it flat and flip
// it on the way.
void Island::_unlock(double seconds) {
    for (int i = 0; i < m_CloudContainer->numChildren(); ++i) {
        DisplayObject& cloud = m_CloudContainer->childAt(i);
        tween(cloud, seconds, Ease::SineOut)
            .alpha(0)
            .scaleX(std::copysign(BLOWN_CLOUD_SCALE, cloud.scaleX()))
            .scaleY(BLOWN_CLOUD_SCALE)
            .rotation(radians(Engine::get().random().between(0, BLOWN_CLOUD_MAX_DEGREES)));
    }
    tween(*titleDisplay, seconds, Ease::SineOut).alpha(1);
    playSound("Unlock");
    // Until the clouds are gone the island still counts as locked, so _showLevels() does nothing
    // before then.
    delayedCall(*this, seconds, [this] { islandUnlocked = true; });
}

void Island::_unlockFirstLevel() {
    if (!m_medals.empty())
        m_medals.front()->UpdateIslandLevelMedal();
}

} // namespace zumbary

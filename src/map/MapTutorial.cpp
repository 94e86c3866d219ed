/*
 * Runs the tutorial as a chain in which a callback or a timer starts the next step.
 * onAddedToStage() chooses the entry by the tutorial's stage, and both ways meet in
 * StartMapTutorial(), which puts the reward dialog before the greeting if one is due. A lifted
 * finger can cut the greeting short, and it takes the arrow away once the map is zoomed in.
 */
#include "map/MapTutorial.h"

#include "catalogue/Names.h"
#include "engine/display/Quad.h"
#include "map/Island.h"
#include "map/MapNavigation.h"
#include "map/MapUI.h"
#include "map/MapWorld.h"
#include "map/TutorialIntro.h"
#include "model/profile/DailyCheck.h"
#include "model/profile/ZumbaryPlayer.h"
#include "ui/Layout.h"
#include "ui/LoadingBanner.h"
#include "ui/Poll.h"
#include "ui/Requests.h"
#include "ui/TutorialPointer.h"

namespace zumbary {

using namespace Constants;

namespace {

// What the story fades in from, and out to.
constexpr Colour SKY_COLOUR = 0x8FD8FF;

constexpr double GREETING_LINE_TIME = 3;
constexpr double GREETING_TIME = 4;
constexpr double POINTER_DELAY = 0.5;
constexpr double POINTER_REMOVAL_DELAY = 0.6;
constexpr Point POINTER_PLACE{Island::CENTRE_X, 640}; // In the island's space.

} // namespace

MapTutorial::MapTutorial(const MapParts& map) : MapScene(map), m_RuduImage(addCharacter(SceneCharacter::RUDU)) {
    m_map.ui.LockControls(true);
}

void MapTutorial::onAddedToStage() {
    if (ZumbaryPlayer::RetInstance().tutorialStage() == TUTORIAL_STAGE_00_INTRO)
        tellStory();
    else
        delayedCall(*this, MAP_SCROLL_SPEED, [this] { StartMapTutorial(); });
}

void MapTutorial::tellStory() {
    m_map.world.setVisible(false);
    m_map.ui.setVisible(false);
    m_sky = add<Quad>(realWidth, realHeight, SKY_COLOUR);
    add<TutorialIntro>(weak([this] { StartMapTutorial(); }), weak([this] { showMap(); }));
    // Scenes let touches through by default; this one takes them while the story runs, until
    // showMap() turns that off again.
    setTouchable(true);
}

void MapTutorial::StartMapTutorial() {
    // The flag is asked first, so checkLogin() is not called again once the reward has been
    // offered.
    if (dailyRewardDisplayed || DailyCheck::checkLogin() <= 0)
        return BeginMapTutorial();
    dailyRewardDisplayed = true;
    offerDailyReward();
}

// Another dialog may be in the way, and the tutorial cannot go on without this one: so it asks until answered.
void MapTutorial::offerDailyReward() {
    m_rewardOffer.start(Poll::USUAL_INTERVAL);
    requestOverlay(*this, {OVERLAY_DAILYREWARD, {*this, [this] { BeginMapTutorial(); }}});
}

void MapTutorial::showMap() {
    // There is no sky when the story was skipped, as BeginMapTutorial() also comes through here
    // without one.
    if (m_sky)
        m_sky->dispose();
    setTouchable(false);
    m_map.world.setVisible(true);
    m_map.ui.setVisible(true);
    m_map.ui.updateCoins();
    // While the player is still at the map's stage, the lock set by the constructor has to stay.
    if (!inMapTutorial())
        m_map.ui.LockControls(false);
}

void MapTutorial::BeginMapTutorial() {
    // Without this the timer would go on asking for the dialog after it had been answered.
    m_rewardOffer.cancel();
    showMap();
    // Rudu rises where the shop stands.
    m_map.ui.IslandCompleteCeremonyActive(true);
    enterAndSay(m_RuduImage, TextLibrary::TUTORIAL_SPEECH_MAP_TEXT_01, GREETING_LINE_TIME);
    // The line starts 0.6 seconds after Rudu sets out and is given 3, so it is over at about 3.6,
    // before this timer ends at 4.
    m_greeting.start(GREETING_TIME);
    loadingBanner().hide();
}

void MapTutorial::onTouchEnded() {
    if (m_greeting.pending())
        ShowTutorialPointer();
    if (m_map.navigation.zoomedIn())
        removePointer();
}

void MapTutorial::ShowTutorialPointer() {
    // A touch may have come before the timer ran out, which would otherwise call this a second
    // time.
    m_greeting.cancel();
    leave(m_RuduImage);
    m_map.ui.IslandCompleteCeremonyActive(false);
    m_pointerCall.start(POINTER_DELAY, [this] {
        // The player may have zoomed in during the delay, and then the arrow has nothing left to
        // show.
        if (m_map.navigation.zoomedIn())
            return;
        const Island& island = m_map.world.island(ZumbaryPlayer::RetInstance().GetActiveIsland());
        // The arrow is a child of the scene and not of the map, so the place on the island is
        // converted to the screen's space.
        const Point point = island.localToGlobal(scaled(POINTER_PLACE));
        m_tutorialPointer = add<TutorialPointer>();
        m_tutorialPointer->setName("islandPointer");
        m_tutorialPointer->ShowPointer(TutorialPointer::POINTER_DIRECTION_UP, point.x, point.y);
    });
}

void MapTutorial::removePointer() {
    // The member is emptied first, so another finger lifted while the arrow is still going finds
    // nothing to remove.
    if (TutorialPointer* pointer = std::exchange(m_tutorialPointer, nullptr).get()) {
        pointer->HidePointer();
        delayedCall(*pointer, POINTER_REMOVAL_DELAY, [pointer] { pointer->dispose(); });
    }
}

} // namespace zumbary

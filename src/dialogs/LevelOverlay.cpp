/*
 * Spreads the building of a level's dialog over five short steps, each of which places one part by
 * shares of the frame's size. The base class therefore has to build the frame before the first
 * step runs. The row of power-ups is a step like the others, but it is also built again when the
 * shop calls back. Level, island and inventory are read from shared instances as a part is built
 * and are not kept here.
 */
#include "dialogs/LevelOverlay.h"

#include "catalogue/Constants.h"
#include "dialogs/LeaderboardPanel.h"
#include "dialogs/OverlayGridItem.h"
#include "model/levels/LevelData.h"
#include "model/profile/ZumbaryPlayer.h"
#include "model/server/ServerQuery.h"
#include "ui/AudioManager.h"
#include "ui/HoneyJar.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/PowerUpCounter.h"
#include "ui/Requests.h"
#include "ui/Text.h"
#include "ui/TutorialPointer.h"

namespace zumbary {
namespace {

using namespace Constants;

constexpr double BUILD_STEP_DELAY = 0.01;

// Shares of the frame's height.
constexpr double OBJECTIVE_Y = 0.1;
constexpr double MIDDLE_Y = 0.38; // The centre of the leaderboard or the jar.
constexpr double POWER_UPS_Y = 0.62;
constexpr double PLAY_Y = 0.9;

constexpr double JAR_SCALE = 1.25;
constexpr double RAYS_WIDTH = 860;
constexpr double POWER_UPS_HEIGHT = 130;
constexpr Point COUNTER_POSITION{250, 274};
constexpr double COUNTER_FADE_TIME = 0.4;

// The first kind that the player owns and keeps in this slot, or POWERUP_NONE.
int powerUpInSlot(const PlayerSaveData& player, int slot) {
    // Kinds are tried in ascending order, so the lowest owned kind wins if two claim the same
    // slot. A kind with a count of 0 is passed over even if it still names the slot, which leaves
    // the slot free.
    for (int kind = 0; kind < NUM_POWERUPS; ++kind)
        if (player.iPowerUps[kind] > 0 && player.iPowerUpSlot[kind] == slot)
            return kind;
    return POWERUP_NONE;
}

// The kind must have an entry in SHOP_POWERUPS, because the result is dereferenced unchecked. The
// first entry of that type is taken.
const ShopItem& singleOffer(int kind) {
    return *std::ranges::find(SHOP_POWERUPS, kind, &ShopItem::type);
}

} // namespace

void LevelOverlay::_buildOverlay(std::string_view) {
    // The argument is ignored: the title always comes from the active level.
    const int number = shownLevelNumber(LevelData::RetInstance().iActiveLevel);
    Overlay::_buildOverlay(TextLibrary::OVERLAY_LEVEL + std::to_string(number));
    buildStep();
}

// One part at a time, so that no single frame has to build them all.
void LevelOverlay::buildStep() {
    static constexpr std::array STEPS{&LevelOverlay::addObjective, &LevelOverlay::addLeaderboardOrJar,
                                      &LevelOverlay::addPowerUpsTitle, &LevelOverlay::refreshElements,
                                      &LevelOverlay::addPlayButton};
    (this->*STEPS[iBuildCount])();
    // The count is raised before the test. After the first step it is 1 and the second is
    // scheduled; after the fifth it is 5 and the chain ends.
    if (++iBuildCount < STEPS.size())
        delayedCall(*this, BUILD_STEP_DELAY, [this] { buildStep(); });
}

void LevelOverlay::addObjective() {
    TextFormat format = whiteText(0);
    format.size = 30 * fGlobalScale;
    addText(*this, frameBox(0.8, OBJECTIVE_Y, 0.1), TextLibrary::LEVEL_OVERLAY_OBJECTIVE_02, format);
}

void LevelOverlay::addLeaderboardOrJar() {
    const LevelData& cursor = LevelData::RetInstance();
    const IslandInfo& island = *findIsland(cursor.sActiveIsland);
    // On an island marked dlc the leaderboard appears even before the level has been completed, so
    // the jar is for a first attempt on the other islands.
    if (island.dlc || ZumbaryPlayer::RetInstance().GetLevelSaveData(cursor.iActiveLevel).bCompleted) {
        placeAt(add<LeaderboardPanel>(), framePoint(0.5, MIDDLE_Y));
        return;
    }
    // Added before the jar, so that the rays lie behind it.
    addSunburst(*this, framePoint(0.5, MIDDLE_Y), RAYS_WIDTH);
    HoneyJar& jar = add<HoneyJar>();
    jar.setScale(JAR_SCALE);
    placeAt(jar, framePoint(0.5, MIDDLE_Y));
    jar.SetTargetMarker(island.honeyTarget, 0);
    jar.LoadGlobalHoney();
}

void LevelOverlay::addPowerUpsTitle() {
    const Rect box{0, 0, overlayWidth / 2, scaled(POWER_UPS_HEIGHT)};
    placeAt(addText(*this, box, TextLibrary::LEVEL_OVERLAY_POWERUPS, whiteText(80)), framePoint(0.5, POWER_UPS_Y));
}

void LevelOverlay::refreshElements() {
    // The old cells hang on one sprite, so disposing it removes them all together with their
    // counters and plus buttons.
    if (m_slots)
        m_slots->dispose();
    m_slots = add<Sprite>();

    ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    const PlayerSaveData& inventory = player.GetPlayerSaveData();
    // From the right, so that a counter lies over the next cell's edge.
    for (int slot = NUM_POWERUP_SLOTS - 1; slot >= 0; --slot) {
        const int kind = powerUpInSlot(inventory, slot);
        OverlayGridItem& cell =
            kind == POWERUP_NONE ? m_slots->add<OverlayGridItem>() : m_slots->add<OverlayGridItem>(singleOffer(kind));
        cell.hideText();
        // Slots 0, 1 and 2 are centred at 0.25, 0.5 and 0.75 of the frame's width. The cell's top
        // lies half the title's height below POWER_UPS_Y, just under the title's box.
        cell.setPosition(framePoint((slot + 1) / 4.0, POWER_UPS_Y) +
                         Point{-cell.panelBounds().width / 2, scaled(POWER_UPS_HEIGHT / 2)});
        if (kind == POWERUP_NONE) {
            // Only an empty slot leads to the shop, and only once the tutorial is completed.
            cell.addPlus([this, slot] { openShop(slot); }, player.GetTutorialCompleted());
            continue;
        }
        cell.setTouchable(false);
        PowerUpCounter& counter = cell.add<PowerUpCounter>();
        counter.setText(std::to_string(inventory.iPowerUps[kind]));
        counter.setPosition(scaled(COUNTER_POSITION));
        tween(counter, COUNTER_FADE_TIME, Ease::BackIn).alpha(1);
    }
}

void LevelOverlay::addPlayButton() {
    const Point centre = framePoint(0.5, PLAY_Y);
    const Button& button = addButton(TextLibrary::BUTTON_TITLE_PLAY, centre, [this] { play(); });
    // The pointer stands a whole button's width left of the centre. For a button 400 wide centred
    // at 500, whose left edge is at 300, that is 100.
    if (ZumbaryPlayer::RetInstance().tutorialStage() <= TUTORIAL_STAGE_02_LEVEL)
        add<TutorialPointer>().ShowPointer(TutorialPointer::POINTER_DIRECTION_RIGHT, centre.x - button.width(),
                                           centre.y);
}

void LevelOverlay::openShop(int slot) {
    // Stored before the request, so that the slot is already known when the shop opens.
    ZumbaryPlayer::RetInstance().iPowerUpSlotSelected = slot;
    requestLevelPowerUpShop(*this, {*this, [this] { refreshElements(); }});
}

void LevelOverlay::play() {
    playSound("PlayLevel");
    if (bJustRemove) {
        _removeOverlay();
        return;
    }
    // The game screen is built anew anyway, so a retrieved account needs no reload.
    ServerQuery::state().retrievedAccountDetails.reset();
    // This may dispose the dialog, so nothing after it may touch a member; the player is a shared
    // instance.
    leaveFor(MENU_GAME);
    ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    // Starting a level skips the earlier stages. The loop stops at TUTORIAL_STAGE_02_LEVEL and
    // does nothing for a player already there or beyond.
    while (player.tutorialStage() < TUTORIAL_STAGE_02_LEVEL)
        player.NextTutorialStage();
}

} // namespace zumbary

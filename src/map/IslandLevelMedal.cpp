/*
 * Shows one level of the ring and handles its touches. The icon is drawn from the profile, and
 * _show and _hide move the medal between its place and the ring's middle while switching touches
 * on and off. A tap on an unlocked medal makes its level the active one and then asks for the
 * dialog. The friends' faces sit in a separate layer and alternate between stacked and spread,
 * with the medal in front while they are spread.
 */
#include "map/IslandLevelMedal.h"

#include "catalogue/Names.h"
#include "map/FriendStack.h"
#include "map/Tap.h"
#include "model/levels/LevelData.h"
#include "model/profile/ZumbaryPlayer.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Requests.h"
#include "ui/Text.h"

#include <cmath>

namespace zumbary {
namespace {

// Under the slot's padlock.
constexpr Rect NUMBER_BOX{-48, -24, 96, 72};
constexpr double NUMBER_SIZE = 58;
// Towards the middle of the ring, where they cover no other medal.
constexpr double FACES_DISTANCE = 110;

// The checks go from locked to won, since a rank counts only for a completed level. Any rank other
// than gold or silver gets bronze.
std::string_view iconFor(const LevelSaveData& level) {
    if (!level.bUnlocked)
        return "HiveIconSlot";
    if (!level.bCompleted)
        return "HiveIcon";
    switch (level.iPerformanceRank) {
    case Constants::PLAYER_PERFORMANCE_GOLD: return "HiveIconGold";
    case Constants::PLAYER_PERFORMANCE_SILVER: return "HiveIconSilver";
    default: return "HiveIconBronze";
    }
}

} // namespace

IslandLevelMedal::IslandLevelMedal(const IslandInfo& island, int index, Point rest, Point origin)
    : m_island(island), levelNum(index), m_rest(rest), m_origin(origin) {
    setName("islandLevelMedal" + std::to_string(index));
    setTouchable(false);
    setPosition(origin);
    setScale(0);
    setAlpha(0);
    UpdateIslandLevelMedal();
    // Added once for the medal's whole life. It reads m_bUnlocked at the moment of the tap, so a
    // later icon update also changes whether taps count.
    addTouchListener(*this, [this](const Touch& touch) {
        if (m_bUnlocked && isTapOn(*this, touch))
            levelSelected();
    });
}

void IslandLevelMedal::UpdateIslandLevelMedal() {
    const LevelSaveData& level = ZumbaryPlayer::RetInstance().GetLevelSaveData(levelId());
    m_bUnlocked = level.bUnlocked;

    // Lets the method run again without piling up icons. The faces are not children of the medal
    // and stay.
    removeChildren();
    Image& levelMedal = add<Image>(mapTexture(iconFor(level)));
    levelMedal.setName("level" + std::to_string(levelId()));
    levelMedal.alignPivot();
    if (!m_bUnlocked)
        addText(*this, scaled(NUMBER_BOX), std::to_string(Constants::shownLevelNumber(levelId())),
                whiteText(NUMBER_SIZE, {.glow = HONEY_EDGE}));
}

void IslandLevelMedal::_show(double seconds, double delay) {
    m_tween.kill();
    m_tween = tween(*this, seconds, Ease::SineOut).delay(delay).alpha(1).scale(1).position(m_rest);
    m_tween.onComplete([this] { setTouchable(true); });
}

void IslandLevelMedal::_hide(double seconds) {
    setTouchable(false);
    // A _show still under way would otherwise end by making the hidden medal touchable again.
    m_tween.kill();
    m_tween = tween(*this, seconds, Ease::SineOut).alpha(0).scale(0).position(m_origin);
}

void IslandLevelMedal::levelSelected() {
    LevelData& cursor = LevelData::RetInstance();
    cursor.setActiveLevel(levelId());
    cursor.reportProgress();
    cursor.noteAsLastPlayed();
    Constants::bJustRemove = false;
    requestOverlay(*this, {Constants::OVERLAY_LEVEL});
}

void IslandLevelMedal::addFriends(Sprite& faceLayer) {
    friendContainer = faceLayer.add<FriendStack>(levelId());
    friendContainer->setName("faces" + std::to_string(levelId()));
    const Point inwards = m_origin - m_rest;
    // Steps a fixed distance from the resting place towards the middle. With rest (300, 400),
    // origin (0, 0) and a scaled distance of 100, the length is 500, the shift (-60, -80) and the
    // result (240, 320). The two points must differ, or the length is zero.
    friendContainer->setPosition(m_rest + inwards * (scaled(FACES_DISTANCE) / std::hypot(inwards.x, inwards.y)));
    listenToFriends();
}

void IslandLevelMedal::listenToFriends() {
    friendContainer->addTouchListener(*this, [this](const Touch&) { spreadFriends(); });
}

void IslandLevelMedal::spreadFriends() {
    // Touches on spread faces must not spread them again; revertFriends puts the listener back.
    friendContainer->removeTouchListener(*this);
    friendContainer->bringToFront();
    // The index is read before bringToFront below changes it, so that revertFriends can return the
    // medal to its old depth.
    friendContainer->spread(weak([this, index = parent()->childIndex(*this)] { revertFriends(index); }));
    bringToFront();
}

void IslandLevelMedal::revertFriends(int index) {
    parent()->setChildIndex(*this, index);
    listenToFriends();
}

} // namespace zumbary

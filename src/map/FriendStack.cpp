/*
 * Piles up the faces of the people at one level, then fans them out and back on request. The
 * constructor fixes who is shown and in what order, and spread() works only from the children it
 * left.
 */
#include "map/FriendStack.h"

#include "map/FriendTab.h"
#include "model/profile/ZumbaryPlayer.h"
#include "ui/Layout.h"

namespace zumbary {
namespace {

constexpr int MAX_FACES = 4;
constexpr Point FIRST_FACE{-54, -53};
constexpr double FACE_STEP = 10;

// In widths of a face.
constexpr double SPREAD_START = -0.63; // For each face.
constexpr double SPREAD_STEP = 1.25;
constexpr double SPREAD_TIME = 0.5;
constexpr double SPREAD_HOLD = 3;

} // namespace

FriendStack::FriendStack(int levelId) {
    ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    std::vector<std::string> ids = player.getFriendForIsland(levelId);
    const bool withPlayer = player.getLatestLevel(Constants::levelType(levelId)) == levelId;
    // Reversing puts the player first, so the cut to four faces cannot drop them: friends A, B, C,
    // D and player P give P, D, C, B.
    if (withPlayer) {
        ids.push_back(player.GetPlayerSaveData().sFacebookID);
        std::ranges::reverse(ids);
    }

    for (int i = 0; i < std::min(MAX_FACES, static_cast<int>(ids.size())); ++i) {
        // Index 0 is the back, so each face goes beneath the ones before it.
        FriendTab& face = addChildAt(make<FriendTab>(), 0);
        face.setPosition(scaled(FIRST_FACE.x + i * FACE_STEP, FIRST_FACE.y));
        face.addFriend(ids[i], withPlayer && i == 0);
    }
}

void FriendStack::spread(Callback onReturned) {
    const int count = numChildren();
    for (int i = 0; i < count; ++i) {
        DisplayObject& face = childAt(i);
        // Four faces go to -2.52, -1.27, -0.02 and 1.23 widths, the rearmost leftmost. A single
        // face stays put.
        const double place = count == 1 ? face.x() : face.width() * (SPREAD_START * count + SPREAD_STEP * i);
        tween(face, SPREAD_TIME, Ease::SineInOut).x(place);
        // The x read here is still the stacked one, so spread() must not be called again before
        // the faces are back.
        tween(face, SPREAD_TIME, Ease::SineInOut).x(face.x()).delay(SPREAD_TIME + SPREAD_HOLD);
    }
    delayedCall(*this, 2 * SPREAD_TIME + SPREAD_HOLD, std::move(onReturned));
}

} // namespace zumbary

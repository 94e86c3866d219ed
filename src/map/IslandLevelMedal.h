// One level on an island's ring. Its icon tells whether the level is locked, open or won, and how well. It
// pops out of the island's middle to its place, and a tap on an open one asks for the pre-level dialog.
#pragma once

#include "catalogue/Islands.h"
#include "engine/display/Sprite.h"
#include "engine/tween/Tween.h"

namespace zumbary {

class FriendStack;
class Image;

class IslandLevelMedal final : public Sprite {
public:
    // It starts hidden at `origin`. Both points are in the island's space.
    IslandLevelMedal(const IslandInfo& island, int index, Point rest, Point origin);

    // Takes the icon from the profile.
    void UpdateIslandLevelMedal();
    // The faces go into a layer of their own, so that no neighbouring medal covers them.
    void addFriends(Sprite& faceLayer);

    // A medal takes touches from the end of `_show` until `_hide`.
    void _show(double seconds, double delay);
    void _hide(double seconds);

private:
    int levelId() const { return m_island.levelId(levelNum); }
    void levelSelected();
    void listenToFriends();
    void spreadFriends();
    void revertFriends(int index);

    const IslandInfo& m_island;
    int levelNum;
    Point m_rest;
    Point m_origin;
    bool m_bUnlocked = false;
    Tween m_tween;
    Ref<FriendStack> friendContainer;
};

} // namespace zumbary

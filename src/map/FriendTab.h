// A face in a frame: red for the player, blue for a friend. It stays hidden unless its picture arrives.
#pragma once

#include "engine/display/Sprite.h"

namespace zumbary {

class FriendTab final : public Sprite {
public:
    FriendTab() { setVisible(false); }

    void addFriend(std::string_view socialId, bool isPlayer = false);

private:
    void revealFriend() { setVisible(true); }
};

} // namespace zumbary

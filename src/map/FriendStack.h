// The faces of those who stand at one level: up to four, the player's own on top. Its origin is the centre
// of the top face.
#pragma once

#include "engine/display/Sprite.h"
#include "engine/tween/Tween.h"

namespace zumbary {

class FriendStack final : public Sprite {
public:
    explicit FriendStack(int levelId);

    // Fans the faces out for a few seconds. `onReturned` is called when they are back in their stack.
    void spread(Callback onReturned);
};

} // namespace zumbary

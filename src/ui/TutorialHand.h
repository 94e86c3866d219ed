// A hand that shows a tap, over and over, at its origin. It takes no touches.
#pragma once

#include "engine/display/Sprite.h"

namespace zumbary {

class TutorialHand final : public Sprite {
public:
    // Starts the gesture, which lasts until the hand is disposed.
    void initialise();
};

} // namespace zumbary

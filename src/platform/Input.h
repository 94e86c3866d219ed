// What a player can do to the device. Positions are in stage pixels.
#pragma once

#include "platform/Geometry.h"

namespace zumbary {

enum class TouchPhase { Began, Moved, Ended };

struct TouchInput {
    int id = 0; // The same for one finger from Began to Ended.
    TouchPhase phase = TouchPhase::Began;
    Point position;
};

enum class Key { Back, Menu };

} // namespace zumbary

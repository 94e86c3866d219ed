// What moves in the sky behind the hive: drifting clouds, and bees that bob as they fly by. Its
// coordinates are the screen's, and it takes no touches.
#pragma once

#include "engine/display/Sprite.h"

namespace zumbary {

class MovieClip;

class GameBackground final : public Sprite {
public:
    GameBackground();

private:
    void HandleCloud(MovieClip& cloud);
    void HandleHoneyBee(DisplayObject& bee);
};

} // namespace zumbary

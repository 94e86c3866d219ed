// The shop building on the map, under a sign that swings and blinks.
#pragma once

#include "engine/display/Sprite.h"
#include "engine/tween/Timer.h"

namespace zumbary {

class Image;

class ShopButton final : public Sprite {
public:
    ShopButton();

    // Holds the swinging and the blinking.
    void pause(bool paused);
    void dim(bool dimmed);

private:
    // The building and its sign at rest, so that the swinging does not move what is placed by them.
    Rect boundsAround(const Rect&) const override { return m_restingBounds; }
    void blink();

    Image& shopMain;
    Image* shopSign = nullptr;
    Rect m_restingBounds;
    bool m_lit = false;
    Tween gRotation;
    Timer m_blink{*this, [this] { blink(); }};
};

} // namespace zumbary

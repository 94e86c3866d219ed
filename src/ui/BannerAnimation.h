// The title: Rudu, the game's name on a splat of honey, and then a pulsing Play button with the social
// network's below it. Once either has been pressed and they have left, Constants::bannerReady is set;
// nothing of the game is revealed before that.
#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"

namespace zumbary {

class BannerAnimation final : public Sprite {
public:
    struct Pictures {
        Texture background;
        Texture character;
        Texture logo;
        Texture splat;
        Texture play;
        Texture social;
    };

    explicit BannerAnimation(Pictures pictures);

    void startAnimation();

private:
    void showButtons();
    void onRelease(DisplayObject& button, bool social);
    void onPlayPressed(bool social);
    void hidePlay();
    void removeButtons();

    Pictures m_pictures;
    Ref<Sprite> m_playButton;
    Ref<DisplayObject> m_playPicture;
    Ref<DisplayObject> m_socialButton;
    bool m_pressed = false;
};

} // namespace zumbary

// Rudu as he stands on the game screen, in the gear that the player has put on. He sways, blinks, and
// shows the face that he is told to for a few seconds. His origin is the top left corner of his head.
#pragma once

#include "engine/display/Sprite.h"
#include "engine/tween/Timer.h"

#include <array>

namespace zumbary {

class MovieClip;

class RuduAnimation final : public Sprite {
public:
    static constexpr int RUDU_STATE_IDLE = 0;
    static constexpr int RUDU_STATE_BLINK = 1;
    static constexpr int RUDU_STATE_YAY = 2;
    static constexpr int RUDU_STATE_CHEER = 3;
    static constexpr int RUDU_STATE_WORRY = 4;
    static constexpr int RUDU_STATE_SAD = 5;
    static constexpr int RUDU_HAT_NONE = 255;

    RuduAnimation();

    // A cheering, worried or sad face that is held stays until the next change.
    void changeAnimation(int state, bool hold = false);
    int state() const { return m_state; }

    // By frame of the outfits and of the hats.
    void SetRuduBody(int outfit);
    void SetRuduHat(int hat);
    void destroy() { dispose(); }

private:
    void showFace(int state);
    void sway(int direction);

    MovieClip& m_body;
    Sprite& m_head;
    MovieClip& m_hat;
    std::array<MovieClip*, RUDU_STATE_SAD + 1> m_faces{};
    int m_state = RUDU_STATE_IDLE;
    Timer m_faceChange{*this};
};

} // namespace zumbary

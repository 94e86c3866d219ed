// The player's hands. It decides what each touch on the play screen means: aiming, firing, a swap, a power-up,
// or the dismissal of a speech bubble. With "Tap to Shoot" the launcher points at the finger and fires when that
// is lifted; with "Swipe to Aim" dragging turns it like a wheel and a short tap fires.
#pragma once

#include "level/LevelPart.h"

#include <optional>

namespace zumbary {

class LevelInput final : public LevelPart {
public:
    explicit LevelInput(GameController& game);

    void onTouch(const Touch& touch);

    bool aimsByTap() const { return inputMethod == Constants::INPUT_METHOD_TAP; }
    // As analytics knows it.
    std::string methodName() const { return aimsByTap() ? "Tap to Shoot" : "Swipe to Aim"; }
    // Switches to tapping, in the options too.
    void chooseTapToShoot();
    // Radians that the launcher turns for each pixel of a swipe.
    static double turnPerPixel();

private:
    // Only the first finger on the screen plays, until it is lifted.
    bool follows(const Touch& touch);
    void touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void tapAim(const Touch& touch);
    void rotateLauncher(const Touch& touch);
    // True if that has used the touch up.
    bool dismissBubbles();
    void swap();
    Point pivot() const;

    int inputMethod;
    std::optional<int> m_finger;
    double m_nTouchBeginTimeStamp = 0;
    double m_nTouchSwipeDelta = 0;
};

} // namespace zumbary

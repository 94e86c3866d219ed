// Rudu's visit to the power-up shop in the second tutorial level: he rises, says what to buy, and leaves a
// hand on that offer. A tap on the dialog hurries him on. It lies in the dialog's own space.
#pragma once

#include "engine/display/Sprite.h"
#include "engine/tween/Timer.h"

namespace zumbary {

class RuduAnimation;
class SpeechBubble;

class ShopTutorial final : public Sprite {
public:
    // `offer` is the point that the hand taps.
    ShopTutorial(DisplayObject& dialog, const Rect& frame, Point offer);

private:
    void nextStep();

    RuduAnimation& m_RuduAnim;
    SpeechBubble& m_TutorialSpeechBubble;
    Point m_ruduPlace;
    Point m_pTutorialPointerTarget;
    int m_iTutorialStep = 0;
    Timer m_nextStep{*this, [this] { nextStep(); }};
};

} // namespace zumbary

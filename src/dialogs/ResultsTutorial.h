// What Rudu explains after the first level, woven into the results' ceremony: three lines before the
// honey is poured and three after it, each waiting for the bubble's Next button. The origin is the
// bubble's bottom right corner, near its tail.
#pragma once

#include "engine/display/Sprite.h"
#include "engine/tween/Timer.h"

namespace zumbary {

class SpeechBubble;

class ResultsTutorial final : public Sprite {
public:
    struct Cues {
        Callback pourHoney;
        Callback finished; // The last line has been read.
    };

    explicit ResultsTutorial(Cues cues);

    // The ceremony's two cues for the tutorial.
    void jarArrived();
    void honeyPoured() { nextStep(); }
    // For a tap anywhere: it brings the first line forward, but never skips one.
    void hurry();

private:
    void nextStep();
    void showLine(int index);
    void pourWhenReady();

    Cues m_cues;
    SpeechBubble& m_bubble;
    Timer m_nextStep{*this, [this] { nextStep(); }};
    int m_iTutorialStep = 0;
    bool m_jarArrived = false;
    bool m_pourAnnounced = false;
};

} // namespace zumbary

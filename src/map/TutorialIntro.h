// The story that a new player sees once, before the map: the landlord wants his rent, Ben despairs and Rudu
// offers to help. A tap cuts a line short. At its end it moves the tutorial on and disposes itself.
#pragma once

#include "engine/display/Sprite.h"
#include "engine/tween/Timer.h"

namespace zumbary {

class SceneCharacter;
class SpeechBubble;

class TutorialIntro final : public Sprite {
public:
    // `onComplete` is called if the story is told to its end, `onNeedless` if it turns out to be known already.
    TutorialIntro(Callback onComplete, Callback onNeedless);

private:
    void TutorialIntroStep();
    void begin();
    void say(SpeechBubble& bubble, int line);
    void skipLine();
    void finish();

    Callback m_onComplete;
    Callback m_onNeedless;
    Sprite& m_background;
    SpeechBubble& m_leftBubble;
    SpeechBubble& m_rightBubble;
    SceneCharacter& m_boss;
    SceneCharacter& m_beekeeper;
    SceneCharacter& m_rudu;
    int m_step = 0;
    bool m_hurried = false; // A tap has brought the next step forward.
    Timer m_nextStep{*this, [this] { TutorialIntroStep(); }};
};

} // namespace zumbary

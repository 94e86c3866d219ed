// The means by which the tutorials and hints teach: a large speech bubble beside Rudu with a Next button,
// a tapping hand and an arrow. Each is made when it is first needed, on top of the play screen.
#pragma once

#include "level/LevelPart.h"

namespace zumbary {

class SpeechBubble;
class TutorialPointer;

class TutorialGuide final : public LevelPart {
public:
    using LevelPart::LevelPart;

    SpeechBubble& bubble();
    // A bubble is showing that a tap may dismiss.
    bool acceptsTap() const;
    void hideBubble();

    // Both stay until they are hidden or replaced. `next` runs `delay` seconds after the press on Next.
    void say(std::string_view line, double delay, Callback next);
    void show(Owned<DisplayObject> picture, double delay, Callback next);

    // In the play screen's space.
    void showHand(Point place);
    void removeHand();
    void pointUpAt(Point place);
    void hidePointer();

    // Takes everything away, and forgets a press on Next that has yet to take effect.
    void dismiss();

private:
    void createTutorialBubble();
    void tutNextMessage(double delay, Callback next);

    Ref<SpeechBubble> m_TutorialSpeechBubble;
    Ref<DisplayObject> m_TutorialHandPointer;
    Ref<TutorialPointer> m_tutorialPointer;
    Timer m_pressed{*this};
};

} // namespace zumbary

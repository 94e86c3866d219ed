// Two hints that come when they fit, once for each player, until the tutorial counts as completed: that dropped
// flowers earn honey, and that one can swipe under the bar. A hint holds the bar and swallows every tap.
#pragma once

#include "level/LevelPart.h"

namespace zumbary {

class TutorialHints final : public LevelPart {
public:
    using LevelPart::LevelPart;

    // For each time that the next flower has come up. With no hint due, the lesson has its turn.
    void check();
    void cancel();
    bool isShowing() const { return m_bSpecialTutorialActive; }

private:
    // Dropped flowers earn honey.
    void GameSpecialTutorialStepOne();
    void GameSpecialTutorialStepTwo();
    // One can swipe under the bar.
    void GameSpecialTutorialBarOne();
    void GameSpecialTutorialBarTwo();

    void begin();
    void end();

    Timer m_pending{*this};
    bool m_bSpecialTutorialActive = false;
};

} // namespace zumbary

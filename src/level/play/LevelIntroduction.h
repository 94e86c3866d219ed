// What happens between the board's arrival and the start of play: a tall board scrolls to its lowest rows, Rudu
// says "Get set", introduces what this level is the first to show, and the first flowers are dealt. A tap
// on one of his lines brings the next step forward.
#pragma once

#include "level/LevelPart.h"
#include "ui/Steps.h"

namespace zumbary {

struct NewFeature;

class LevelIntroduction final : public LevelPart {
public:
    using LevelPart::LevelPart;

    void startAfter(double seconds);
    void cancel();
    bool isRunning() const { return m_bIntroActive; }
    // True if the tap has dismissed a line.
    bool onTap();

private:
    void LevelIntro();
    void getSet();
    void NewFeatureIntro();
    void takeBreath();
    void dealFlowers();
    void startPlay();
    const NewFeature* chooseNewFeature() const;

    Steps<LevelIntroduction> m_steps{*this};
    Timer m_powerUpLine{*this};
    const NewFeature* m_feature = nullptr; // Being introduced.
    bool m_bIntroActive = false;
};

} // namespace zumbary

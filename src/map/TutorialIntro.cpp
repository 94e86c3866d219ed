#include "map/TutorialIntro.h"

#include "catalogue/TutorialLines.h"
#include "map/SceneCharacter.h"
#include "model/profile/ZumbaryPlayer.h"
#include "ui/BasicMenu.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/SpeechBubble.h"

namespace zumbary {
namespace {

// From the screen's middle, in the character's own widths.
constexpr double BOSS_PLACE = -0.5;
constexpr double RUDU_PLACE = -0.75;
constexpr double BEEKEEPER_PLACE = 0.68;
// From the speaker's middle.
constexpr double LEFT_BUBBLE_OFFSET = -165;
constexpr double RIGHT_BUBBLE_OFFSET = 130;
// Brings the bubble as far down to little Rudu as Ben's hat allows.
constexpr double RUDU_BUBBLE_RISE = 200;

constexpr double START_DELAY = 1;
constexpr double FADE_TIME = 0.5;
constexpr double QUICK_SLIDE = 0.3;
constexpr double SLOW_SLIDE = 0.5;
constexpr double LINE_TIME = 3;
constexpr double SHORT_PAUSE = 0.5;
constexpr double LONG_PAUSE = 0.75;

// An account retrieved from the server can move the tutorial on at any moment.
bool isKnown() {
    return ZumbaryPlayer::RetInstance().tutorialStage() > Constants::TUTORIAL_STAGE_00_INTRO;
}

SceneCharacter& addCharacter(Sprite& story, const SceneCharacter::Role& role, double place) {
    SceneCharacter& character = story.add<SceneCharacter>(role);
    character.setX(screenRect().centre().x + place * character.width());
    return character;
}

} // namespace

TutorialIntro::TutorialIntro(Callback onComplete, Callback onNeedless)
    : m_onComplete(std::move(onComplete)),
      m_onNeedless(std::move(onNeedless)),
      m_background(addChild(BasicMenu::makeGameBackground())),
      m_leftBubble(add<SpeechBubble>(true, true)),
      m_rightBubble(add<SpeechBubble>(true)),
      m_boss(addCharacter(*this, SceneCharacter::BOSS, BOSS_PLACE)),
      m_beekeeper(addCharacter(*this, SceneCharacter::BEN, BEEKEEPER_PLACE)),
      m_rudu(addCharacter(*this, SceneCharacter::RUDU, RUDU_PLACE)) {
    setName("story");
    m_background.setAlpha(0);
    m_leftBubble.setPosition(m_boss.x() + scaled(LEFT_BUBBLE_OFFSET), m_boss.restingY());
    m_rightBubble.setPosition(m_beekeeper.x() + scaled(RIGHT_BUBBLE_OFFSET), m_beekeeper.restingY());

    addTouchArea(*this, screenRect());
    addTouchListener(*this, [this](const Touch& touch) {
        if (touch.lifted())
            skipLine();
    });
    m_nextStep.start(START_DELAY);
}

void TutorialIntro::TutorialIntroStep() {
    m_hurried = false;
    switch (m_step++) {
    case 0: tween(m_background, FADE_TIME, Ease::SineOut).alpha(1); return m_nextStep.start(LONG_PAUSE);
    case 1: return begin();
    case 2: return say(m_leftBubble, 0);
    case 3: return say(m_rightBubble, 1);
    case 4: return say(m_leftBubble, 2);
    case 5: m_boss.leave(QUICK_SLIDE); return m_nextStep.start(SHORT_PAUSE);
    case 6: return say(m_rightBubble, 3);
    case 7:
        m_rudu.enter(QUICK_SLIDE);
        m_leftBubble.setY(m_rudu.restingY() - scaled(RUDU_BUBBLE_RISE));
        return m_nextStep.start(SHORT_PAUSE);
    case 8: return say(m_leftBubble, 4);
    case 9: m_beekeeper.setTexture(tutorialTexture(SceneCharacter::GLAD_BEN.picture)); return say(m_rightBubble, 5);
    case 10:
        m_beekeeper.leave(SLOW_SLIDE);
        m_rudu.leave(QUICK_SLIDE);
        return m_nextStep.start(LONG_PAUSE);
    case 11: tween(m_background, FADE_TIME, Ease::SineOut).alpha(0); return m_nextStep.start(LONG_PAUSE);
    default: return finish();
    }
}

// A login begun on the title may bring back an account that has seen the story, so the story waits for it.
void TutorialIntro::begin() {
    if (Constants::initialFBLogin) {
        --m_step;
        return m_nextStep.start(SHORT_PAUSE);
    }
    if (isKnown())
        return finish();
    m_boss.enter(QUICK_SLIDE);
    m_beekeeper.enter(SLOW_SLIDE);
    m_nextStep.start(LONG_PAUSE);
}

void TutorialIntro::say(SpeechBubble& bubble, int line) {
    bubble.ShowSpeechBubble(Constants::TUTORIAL_SPEECHBUBBLE_INTRO_TEXT.at(line), LINE_TIME);
    m_nextStep.start(LINE_TIME + SHORT_PAUSE);
}

void TutorialIntro::skipLine() {
    for (SpeechBubble* bubble : {&m_leftBubble, &m_rightBubble}) {
        if (bubble->bActive()) {
            bubble->HideSpeechBubble();
            // Once only, or quick taps would put the step off for as long as they went on.
            if (!std::exchange(m_hurried, true))
                m_nextStep.start(SHORT_PAUSE);
        }
    }
}

void TutorialIntro::finish() {
    dispose();
    if (isKnown())
        return m_onNeedless();
    ZumbaryPlayer::RetInstance().NextTutorialStage();
    m_onComplete();
}

} // namespace zumbary

/*
 * Leads from a loaded board to the start of play, in steps queued one after another on m_steps.
 * LevelIntro scrolls the board, getSet shows Rudu's line and picks at most one feature to explain,
 * NewFeatureIntro shows its lines, and dealFlowers and startPlay hand over to the launcher and the
 * controller. m_feature carries the explanation from step to step and also tells onTap that one is
 * open. A tap shortens what is being said.
 */
#include "level/play/LevelIntroduction.h"

#include "level/Profile.h"
#include "level/play/Ammunition.h"
#include "level/play/HoneyCellSchedule.h"
#include "level/screen/GameGrid.h"
#include "level/tutorial/LevelTutorial.h"
#include "level/tutorial/TutorialGuide.h"
#include "model/board/LevelRules.h"
#include "ui/SpeechBubble.h"

namespace zumbary {

// One line about something new. Its flag is set, and saved, when the line is shown.
struct NewFeature {
    FixedText line;
    // Null on a line that another follows, so that the feature counts as seen only with its last
    // line.
    bool TutorialSaveData::*shown = nullptr;
    const NewFeature* nextLine = nullptr;
    // The level that recommends this power-up, which it does in the tutorial's bubble.
    std::optional<int> powerUpLevel;
};

namespace {

using namespace TextLibrary;

constexpr NewFeature WAX_PLUGS{TUTORIAL_NEWFEATURE_WAX_CELL_01, &TutorialSaveData::m_bTutorialNewFeatureWaxCell};
constexpr NewFeature HONEY_CELLS_END{TUTORIAL_NEWFEATURE_HONEY_CELL_02,
                                     &TutorialSaveData::m_bTutorialNewFeatureHoneyCell};
constexpr NewFeature HONEY_CELLS{TUTORIAL_NEWFEATURE_HONEY_CELL_01, nullptr, &HONEY_CELLS_END};
constexpr std::array<NewFeature, 5> POWER_UPS{{
    {TUTORIAL_NEWFEATURE_GILDEDFLOWER, &TutorialSaveData::m_bTutorialGildedFlower, nullptr, 3},
    {TUTORIAL_NEWFEATURE_SUPERHONEYBOMB, &TutorialSaveData::m_bTutorialSuperHoneyBomb, nullptr, 10},
    {TUTORIAL_NEWFEATURE_ICEBOMB, &TutorialSaveData::m_bTutorialIceBomb, nullptr, 12},
    {TUTORIAL_NEWFEATURE_CHAMELEON, &TutorialSaveData::m_bTutorialChameleon, nullptr, 14},
    {TUTORIAL_NEWFEATURE_LASERGUIDE, &TutorialSaveData::m_bTutorialLaserGuide, nullptr, 16},
}};

// Seconds that a line shows, and that its step takes.
constexpr double GET_SET_LINE = 1.5;
constexpr double GET_SET_STEP = 2;
constexpr double FEATURE_LINE = 3.5;
constexpr double FEATURE_STEP = 4;
constexpr double POWER_UP_LINE_DELAY = 0.2;
constexpr double POWER_UP_STEP = 4.5;
constexpr double BREATH = 0.5;

} // namespace

void LevelIntroduction::startAfter(double seconds) {
    m_steps.then(seconds, &LevelIntroduction::LevelIntro);
}

void LevelIntroduction::cancel() {
    m_steps.cancel();
    m_powerUpLine.cancel();
    m_feature = nullptr;
    m_bIntroActive = false;
}

bool LevelIntroduction::onTap() {
    if (!m_bIntroActive)
        return false;
    // Rudu is speaking, so the pending step runs now instead of at its time.
    if (m_screen.m_SpeechBubble.bActive()) {
        m_steps.runNext();
        return true;
    }
    // A power-up is explained in the guide's bubble, and m_feature stays set until takeBreath, so
    // that is the case left here.
    if (!m_feature || !m_game.guide().acceptsTap())
        return false;
    m_game.guide().hideBubble();
    m_steps.then(SpeechBubble::SPEECHBUBBLE_ANIMATE_TIME, &LevelIntroduction::takeBreath);
    return true;
}

void LevelIntroduction::LevelIntro() {
    m_bIntroActive = true;
    const bool scrolled = m_screen.m_GameGrid.ScrollingCheck(true) > 0;
    // The first lesson has no greeting and no new feature; it goes straight to the flowers.
    m_steps.then(scrolled ? BOARD_SCROLL_TIME : 0,
                 m_game.tutorial().isFirstLesson() ? &LevelIntroduction::dealFlowers : &LevelIntroduction::getSet);
}

void LevelIntroduction::getSet() {
    m_screen.m_SpeechBubble.ShowSpeechBubble(GAME_RUDU_START_01, GET_SET_LINE);
    m_feature = chooseNewFeature();
    m_steps.then(GET_SET_STEP, m_feature ? &LevelIntroduction::NewFeatureIntro : &LevelIntroduction::takeBreath);
}

const NewFeature* LevelIntroduction::chooseNewFeature() const {
    const TutorialSaveData& record = profile().GetTutorialSaveData();
    // With unseen wax plugs and honey cells on one level, only the plugs are explained; the honey
    // flag stays unset for a later level.
    if (m_game.board().GetNumWaxPlugs() > 0 && !record.m_bTutorialNewFeatureWaxCell)
        return &WAX_PLUGS;
    if (m_game.level().iMinHoneyCells > 0 && !record.m_bTutorialNewFeatureHoneyCell)
        return &HONEY_CELLS;
    const auto* powerUp = std::ranges::find(POWER_UPS, m_game.activeLevel(), &NewFeature::powerUpLevel);
    return powerUp != POWER_UPS.end() && !(record.*powerUp->shown) ? powerUp : nullptr;
}

void LevelIntroduction::NewFeatureIntro() {
    const NewFeature& feature = *m_feature;
    if (feature.shown) {
        profile().GetTutorialSaveData().*feature.shown = true;
        profile().SaveGameData();
    }

    if (feature.powerUpLevel) {
        m_screen.m_SpeechBubble.HideSpeechBubble();
        // The line appears after 0.2 seconds and shows for 3.5; the step at 4.5 leaves 0.8 seconds
        // of rest.
        m_powerUpLine.start(POWER_UP_LINE_DELAY,
                            [this, &feature] { m_game.guide().bubble().ShowSpeechBubble(feature.line, FEATURE_LINE); });
        return m_steps.then(POWER_UP_STEP, &LevelIntroduction::takeBreath);
    }
    m_screen.m_SpeechBubble.ShowSpeechBubble(feature.line, FEATURE_LINE);
    m_feature = feature.nextLine;
    m_steps.then(FEATURE_STEP, m_feature ? &LevelIntroduction::NewFeatureIntro : &LevelIntroduction::takeBreath);
}

void LevelIntroduction::takeBreath() {
    m_feature = nullptr;
    m_steps.then(BREATH, &LevelIntroduction::dealFlowers);
}

void LevelIntroduction::dealFlowers() {
    m_screen.m_SpeechBubble.HideSpeechBubble();
    m_game.ammunition().InitProjectile();
    m_game.honeyCells().start();
    // From here the introduction no longer uses up taps, although play starts half a second later.
    m_bIntroActive = false;
    m_steps.then(BREATH, &LevelIntroduction::startPlay);
}

void LevelIntroduction::startPlay() {
    // The second lesson asks for a swap first, and StartGame is not called here.
    if (m_game.tutorial().isSecondLesson())
        m_game.tutorial().askForSwap();
    else
        m_game.StartGame();
}

} // namespace zumbary

/*
 * Shows the result of a level as a chain of timed steps. _buildOverlay() notes the level, score
 * and outcome, stores the winnings of a win and creates the parts up front, most of them hidden; a
 * step then animates its part and books the next one through m_ceremony. A win goes through score,
 * badge, medal, honey jar and leaderboard, while a loss goes straight to the leaderboard. In the
 * first level's tutorial, m_tutorial sets the pace around the honey. The medal, Next button and
 * share buttons exist after a win alone, and the jar only if the win takes honey.
 */
#include "dialogs/EndCeremonyOverlay.h"

#include "catalogue/Constants.h"
#include "dialogs/HoneyPour.h"
#include "dialogs/LeaderboardPanel.h"
#include "dialogs/ResultsTutorial.h"
#include "dialogs/RuduRemark.h"
#include "model/levels/LevelData.h"
#include "model/profile/ZumbaryPlayer.h"
#include "ui/AudioManager.h"
#include "ui/GameScore.h"
#include "ui/HoneyJar.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Text.h"
#include "ui/TutorialPointer.h"

namespace zumbary {
namespace {

using namespace Constants;
using namespace TextLibrary;

// Indexed by iLevelPerformanceRank, so 0 is bronze and 2 is gold; at() throws for any other rank.
constexpr std::array<std::string_view, 3> LEVEL_AWARDS{"level award_bronze", "level award_silver", "level award_gold"};

// Shares of the frame's width or height.
constexpr double SCORE_Y = 0.15;
constexpr double SCORE_WIDTH = 0.46;
constexpr double BADGE_X = 0.85;
constexpr double BADGE_WIDTH = 0.22;
constexpr double MEDAL_ASIDE_X = 0.135;
constexpr double MEDAL_ASIDE_WIDTH = 0.19;
constexpr double MIDDLE_Y = 0.4; // The centre of the medal, the jar and the leaderboard in turn.
constexpr double RUDU_X = 0.75;
constexpr double BUTTON_WIDTH = 0.3; // At most.
constexpr double BUTTON_SPREAD = 0.31;

// Design units.
constexpr double SCORE_HEIGHT = 110;
constexpr double BADGE_DROP = 25; // Below the score, as is the medal once it is aside.
constexpr double BUTTONS_RISE = 135;
constexpr double FLOOR_RISE = 230; // Where Rudu stands.
constexpr double SHARE_BUTTONS_DROP = 115;
constexpr double SHARE_BUTTONS_DISTANCE = 230;
constexpr double POINTER_GAP = 70;
// In the tutorial the large bubble has the middle, and the jar stands beside Rudu.
constexpr Point TUTORIAL_BUBBLE_OFFSET{225, 10};
constexpr double TUTORIAL_BUBBLE_SCALE = 0.72;
constexpr Point TUTORIAL_HONEY_OFFSET{-440, 225};
constexpr double TUTORIAL_HONEY_SCALE = 0.9;

constexpr double MEDAL_SCALE = 1.3;
constexpr double RAYS_WIDTH = 1080;

constexpr double START_DELAY = 0.25;
constexpr double COUNT_TIME = 2;
constexpr double MOVE_TIME = 0.5;
constexpr double STAMP_TIME = 0.25;

bool inFirstLevelTutorial() {
    return ZumbaryPlayer::RetInstance().tutorialStage() == TUTORIAL_STAGE_02_LEVEL;
}

bool isComplete(const IslandInfo& island) {
    return ZumbaryPlayer::RetInstance().GetIslandSaveData(island.name).bComplete;
}

void stamp(DisplayObject& picture, std::string_view sound) {
    // The final scale has to be read before the picture is doubled, or the tween would aim at the
    // doubled size. A picture at 0.8 is put at 1.6 and comes down to 0.8.
    tween(picture, STAMP_TIME, Ease::BackOut).scale(picture.scaleX());
    picture.setScale(2 * picture.scaleX());
    picture.setVisible(true);
    playSound(sound);
}

void fadeIn(DisplayObject& object) {
    object.setAlpha(0);
    object.setVisible(true);
    tween(object, MOVE_TIME).alpha(1);
}

} // namespace

// The reference passed in is ignored: the title is made from the level and the outcome.
void EndCeremonyOverlay::_buildOverlay(std::string_view) {
    const LevelData& cursor = LevelData::RetInstance();
    const ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    m_level = cursor.iActiveLevel;
    m_island = findIsland(cursor.sActiveIsland);
    // The level's place on its island counts from 0, hence the + 1.
    m_lastOfIsland = cursor.iActiveIslandLevel + 1 == LEVELS_PER_ISLAND;
    m_won = player.bLevelSuccess;
    m_score = player.iTotalLevelScore;
    Overlay::_buildOverlay(TextLibrary::OVERLAY_LEVEL + std::to_string(shownLevelNumber(m_level)) + " " +
                           (m_won ? ENDCEREMONY_OVERLAY_COMPLETE : ENDCEREMONY_OVERLAY_FAILED));

    if (m_won)
        addSunburst(*this, framePoint(0.5, MIDDLE_Y), RAYS_WIDTH);
    // The order of the next steps matters. addHoney(), called from takeWin(), and addTutorial()
    // both place things relative to m_rudu, and addTutorial() also needs the Next button from
    // addButtons().
    const bool inTutorial = inFirstLevelTutorial();
    m_rudu = &add<RuduRemark>();
    m_rudu->setPosition(framePoint(RUDU_X, 1) - scaled(0, FLOOR_RISE + RuduRemark::HEIGHT));
    if (m_won)
        takeWin(inTutorial);
    else
        m_rudu->lookSad();
    addButtons(inTutorial);
    addLeaderboard();
    // The tutorial is about the honey, and would wait for ever without it.
    if (inTutorial && m_honey)
        addTutorial();
    m_ceremony.then(START_DELAY, m_won ? &EndCeremonyOverlay::countScore : &EndCeremonyOverlay::showLeaderboard);
}

void EndCeremonyOverlay::takeWin(bool inTutorial) {
    ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    // Stores the win and says what it changed. honeyBefore is the amount that the jar starts with,
    // ahead of the pouring.
    const ZumbaryPlayer::Winnings winnings = player.storeWinnings(m_level);
    player.SetAchievementProgress(this, AchievementRef::Super_Scorer, m_score);
    player.SetAchievementProgress(this, AchievementRef::Mega_Scorer, m_score);

    m_bShowHighScoreBadge = winnings.newBest;
    addAwards();
    // Otherwise m_honey stays null, and moveMedalAside() goes straight on to the leaderboard.
    if (winnings.takesHoney)
        addHoney(winnings.honeyBefore, inTutorial);
}

void EndCeremonyOverlay::addAwards() {
    const Point scoreCentre = framePoint(0.5, SCORE_Y);
    m_scoreLabel = &addText(*this, {scoreCentre.x, scoreCentre.y, SCORE_WIDTH * overlayWidth, scaled(SCORE_HEIGHT)}, "",
                            colouredText(80, GOLD));
    m_scoreLabel->alignPivot();
    // Hidden by its scale and not by visibility, because countScore() makes it grow from nothing.
    m_scoreLabel->setScale(0);

    m_highScoreBadge =
        &addCentred(*this, popupTexture("High Score"), framePoint(BADGE_X, SCORE_Y) + scaled(0, BADGE_DROP));
    scaleToWidth(*m_highScoreBadge, BADGE_WIDTH * overlayWidth);
    // The scale set above is the one that stamp() later returns the badge to.
    m_highScoreBadge->setVisible(false);

    const int medal = ZumbaryPlayer::RetInstance().iLevelPerformanceRank;
    m_medal = &addCentred(*this, popupTexture(LEVEL_AWARDS.at(medal)), framePoint(0.5, MIDDLE_Y));
    m_medal->setScale(MEDAL_SCALE);
    m_medal->setVisible(false);
}

void EndCeremonyOverlay::addHoney(int inJar, bool inTutorial) {
    m_honey = &add<HoneyPour>(inJar, ZumbaryPlayer::RetInstance().iTotalLevelHoney, m_island->honeyTarget);
    m_honey->setPosition(inTutorial ? m_rudu->position() + scaled(TUTORIAL_HONEY_OFFSET) : framePoint(0.5, MIDDLE_Y));
    m_honey->setScale(inTutorial ? TUTORIAL_HONEY_SCALE : 1);
}

void EndCeremonyOverlay::addButtons(bool inTutorial) {
    const auto addAt = [this](int column, std::string_view title, Callback action) -> Button& {
        // Columns -1, 0 and 1 lie at 0.19, 0.5 and 0.81 of the frame's width.
        const Point centre = framePoint(0.5 + column * BUTTON_SPREAD, 1) - scaled(0, BUTTONS_RISE);
        Button& button = addButton(title, centre, std::move(action));
        // Shrinks wide buttons and leaves narrow ones alone: on an overlay 1000 wide, a button of
        // 340 becomes 300 and one of 250 stays. It is placed again afterwards because its size may
        // have changed.
        scaleToWidth(button, std::min(button.width(), BUTTON_WIDTH * overlayWidth));
        placeAt(button, centre);
        return button;
    };
    // After a lost tutorial level Replay is the one way on, since Map and the close button are
    // disabled and there is no Next. After a won one it is disabled too, which leaves Next.
    addAt(-1, BUTTON_TITLE_REPLAY, [this] { removeWith({.replay = true}); }).setEnabled(!(inTutorial && m_won));
    if (m_won)
        m_nextButton = &addAt(0, BUTTON_TITLE_NEXT, [this] { next(); });
    addAt(1, BUTTON_TITLE_RETURNTOMAP, [this] { leaveFor(MENU_MAP); }).setEnabled(!inTutorial);
    m_CloseBtn->setEnabled(!inTutorial);
}

void EndCeremonyOverlay::addLeaderboard() {
    m_leaderboard = &add<LeaderboardPanel>();
    placeAt(*m_leaderboard, framePoint(0.5, MIDDLE_Y));
    m_leaderboard->setVisible(false);
    // After a loss m_shareButtons stays null, which showLeaderboard() checks.
    if (!m_won)
        return;

    // Posting has logged the player in, which is the hard half of connecting.
    const auto linkAfterPost = [this] {
        if (!ZumbaryPlayer::RetInstance().isLinked())
            m_leaderboard->connect();
    };
    m_shareButtons = &add<ShareButtons>(
        scaled(SHARE_BUTTONS_DISTANCE), [this] { return shareTexts(); }, linkAfterPost);
    // Measured from the leaderboard's lower edge, so the leaderboard must have its place first.
    m_shareButtons->setPosition(m_leaderboard->x(), m_leaderboard->bounds().bottom() + scaled(SHARE_BUTTONS_DROP));
    m_shareButtons->setVisible(false);
}

void EndCeremonyOverlay::addTutorial() {
    // Next stays disabled until the tutorial reports its end, so the player cannot leave halfway.
    // That report also restarts the chain of steps, at clearHoney().
    m_nextButton->setEnabled(false);
    const auto finished = [this] {
        m_nextButton->setEnabled(true);
        m_ceremony.then(MOVE_TIME, &EndCeremonyOverlay::clearHoney);
    };
    m_tutorial = &add<ResultsTutorial>(ResultsTutorial::Cues{[this] { pourHoney(); }, finished});
    m_tutorial->setPosition(m_rudu->position() + scaled(TUTORIAL_BUBBLE_OFFSET));
    m_tutorial->setScale(TUTORIAL_BUBBLE_SCALE);
    // Lifting a finger anywhere that this listener covers hurries the tutorial along.
    addTouchListener(*this, [this](const Touch& touch) {
        if (touch.lifted())
            m_tutorial->hurry();
    });
}

void EndCeremonyOverlay::countScore() {
    tween(*m_scoreLabel, MOVE_TIME, Ease::BackOut).scale(1.25);
    m_iDisplayedScore.moveTo(m_score, COUNT_TIME);
    // The delegate may be unset. It is told how long the count takes, so that what it does can
    // keep time with the number.
    if (SpecialDelegate)
        SpecialDelegate(GameScore::CEREMONY_SCORE, COUNT_TIME);
    m_ceremony.then(COUNT_TIME, &EndCeremonyOverlay::settleScore);
}

void EndCeremonyOverlay::settleScore() {
    tween(*m_scoreLabel, MOVE_TIME, Ease::SineOut).scale(1);
    m_ceremony.then(1, &EndCeremonyOverlay::stampHighScore);
}

void EndCeremonyOverlay::stampHighScore() {
    if (m_bShowHighScoreBadge)
        stamp(*m_highScoreBadge, "HighScore");
    // The pause is the same with or without a badge.
    m_ceremony.then(0.7, &EndCeremonyOverlay::awardMedal);
}

void EndCeremonyOverlay::awardMedal() {
    stamp(*m_medal, "RankAppear");
    m_ceremony.then(1, &EndCeremonyOverlay::moveMedalAside);
}

void EndCeremonyOverlay::moveMedalAside() {
    tween(*m_medal, MOVE_TIME, Ease::BackOut)
        .position(framePoint(MEDAL_ASIDE_X, SCORE_Y) + scaled(0, BADGE_DROP))
        .scale(MEDAL_ASIDE_WIDTH * overlayWidth / m_medal->localBounds().width);
    m_ceremony.then(1, m_honey ? &EndCeremonyOverlay::bringJar : &EndCeremonyOverlay::showLeaderboard);
}

void EndCeremonyOverlay::bringJar() {
    m_honey->dropInJar();
    m_ceremony.then(0.1, &EndCeremonyOverlay::bringMeter);
}

void EndCeremonyOverlay::bringMeter() {
    m_honey->dropInMeter();
    // With a tutorial the chain stops here. The tutorial calls pourHoney() through its first cue,
    // hears of the end through honeyPoured(), and sets clearHoney() going through its second.
    if (m_tutorial) {
        m_tutorial->jarArrived();
        return;
    }
    m_rudu->say(LEVEL_COMPLETED_POPUP_01);
    m_ceremony.then(1, &EndCeremonyOverlay::pourHoney);
}

void EndCeremonyOverlay::pourHoney() {
    m_honey->pour();
    if (SpecialDelegate)
        SpecialDelegate(GameScore::CEREMONY_HONEY, HoneyJar::HONEY_FILL_SPEED);
    // HONEY_FILL_SPEED serves as a length of time here, and one second more lets the full jar be
    // seen before anything follows.
    delayedCall(*this, HoneyJar::HONEY_FILL_SPEED + 1, [this] {
        if (m_tutorial)
            m_tutorial->honeyPoured();
        else
            clearHoney();
    });
}

void EndCeremonyOverlay::clearHoney() {
    m_honey->fadeOut();
    m_ceremony.then(1, &EndCeremonyOverlay::showLeaderboard);
}

// Both outcomes end here, and no further step is booked: from now on the buttons decide.
void EndCeremonyOverlay::showLeaderboard() {
    m_leaderboard->refresh();
    fadeIn(*m_leaderboard);
    m_rudu->say(m_won ? LEVEL_COMPLETED_POPUP_02 : LEVEL_FAILED_POPUP_01);
    if (m_shareButtons)
        fadeIn(*m_shareButtons);
    // A tutorial exists only after a win, so m_nextButton is set. The pointer stands left of the
    // button, POINTER_GAP from its edge.
    if (m_tutorial) {
        const Rect button = m_nextButton->bounds();
        add<TutorialPointer>().ShowPointer(TutorialPointer::POINTER_DIRECTION_RIGHT, button.x - scaled(POINTER_GAP),
                                           button.centre().y);
    }
}

void EndCeremonyOverlay::showScore(double score) {
    // The cast drops the fractions that a running count passes through: 1234.9 shows as 1234.
    m_scoreLabel->setText(HUD_SCORE + std::to_string(static_cast<int>(score)));
}

void EndCeremonyOverlay::next() {
    _removeOverlay();
    // Asks the player's profile and not this overlay, so nothing here relies on its members after
    // the removal.
    if (inFirstLevelTutorial())
        ZumbaryPlayer::RetInstance().NextTutorialStage();
}

// Next, the close button and the back key all come here with the delegate still set, which would
// lead on to the next level. Replay and Map have dropped it.
void EndCeremonyOverlay::_removeOverlay() {
    // The plain removal serves three cases: the delegate has been dropped, the level was lost, or
    // the next level is open. What remains is a won last level with no way on, which leads to the
    // map.
    if (!RemovedDelegate || !m_won || roadGoesOn()) {
        Overlay::_removeOverlay();
        return;
    }
    // The map is asked for the ceremony only if this island is incomplete. A complete island whose
    // successor is locked, absent or of another dlc just leads to the map.
    if (!isComplete(*m_island))
        ZumbaryPlayer::RetInstance().SetIslandLockedCeremony(true);
    leaveFor(MENU_MAP);
}

bool EndCeremonyOverlay::roadGoesOn() const {
    if (!m_lastOfIsland)
        return true;
    // May be null if no island holds the next level, so it is tested before its fields are read.
    const IslandInfo* following = islandOfLevel(m_level + 1);
    return isComplete(*m_island) && following && following->dlc == m_island->dlc &&
           ZumbaryPlayer::RetInstance().isIslandUnlocked(following->name);
}

// Posts count the levels straight through, unlike the title.
ShareButtons::Texts EndCeremonyOverlay::shareTexts() const {
    const auto boast = [this](FixedText completed, FixedText withScore, FixedText onGame) {
        // m_level counts from 0, so level 24 is posted as 25.
        return completed + std::to_string(m_level + 1) + " " + withScore + std::to_string(m_score) + " " + onGame;
    };
    return {ENDCEREMONY_OVERLAY_FACEBOOKSHARE_01,
            boast(ENDCEREMONY_OVERLAY_FACEBOOKSHARE_02, ENDCEREMONY_OVERLAY_FACEBOOKSHARE_03,
                  ENDCEREMONY_OVERLAY_FACEBOOKSHARE_04),
            boast(ENDCEREMONY_OVERLAY_TWITTERSHARE_02, ENDCEREMONY_OVERLAY_TWITTERSHARE_03,
                  ENDCEREMONY_OVERLAY_TWITTERSHARE_04)};
}

} // namespace zumbary

/*
 * Keeps the true score and honey apart from the values on show, which follow them over a given
 * number of seconds. Adding points or honey changes the true value at once, so callers can rely on
 * it while the display is still catching up. Two clips do the drawing work: the one on m_inner
 * chooses which part of the bar is seen, and the one on m_meter cuts the honey to its level.
 * Reset() zeroes everything and decides again whether honey counts.
 */
#include "ui/GameScore.h"

#include "catalogue/Islands.h"
#include "engine/Engine.h"
#include "model/levels/LevelData.h"
#include "model/profile/ZumbaryPlayer.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

// On a bar 1000 wide, the meter has 0 to 556 and the score 556 to 1000.
constexpr double METER_SHARE = 0.556; // Of the bar's width; the score has the rest.
constexpr Point METER_POSITION{173, 15};
constexpr Rect SCORE_BOX{-420, 5, 320, 100}; // From the bar's top right corner.

constexpr int HONEY_BUBBLES = 10;
// The start times are spread: the tenth bubble first sets off after 0.8 * 9 = 7.2 seconds.
constexpr double HONEY_BUBBLE_GAP = 0.8;
constexpr double HONEY_BUBBLE_TIME = 6;

bool honeyCountsOnActiveIsland() {
    const std::string& name = LevelData::RetInstance().sActiveIsland;
    const IslandInfo* island = Constants::findIsland(name);
    // An island that is not in the table counts; a known one counts unless it is dlc or already
    // complete.
    return !island || !(island->dlc || ZumbaryPlayer::RetInstance().GetIslandSaveData(name).bComplete);
}

} // namespace

GameScore::GameScore(bool honeyMeterOnly) : m_inner(add<Sprite>()), m_meterOnly(honeyMeterOnly) {
    m_bar = addPicture(m_inner, gameTexture("ScoreBar")).bounds();
    m_meter = &m_inner.add<Sprite>();
    m_meter->setPosition(scaled(METER_POSITION));
    // The uncut size of the honey, against which showHoney() works out its clip.
    m_fullMeter = addPicture(*m_meter, gameTexture("HoneyBar")).bounds();
    for (int index = 0; index < HONEY_BUBBLES; ++index) {
        Image& bubble = addCentred(*m_meter, gameTexture("HoneyBubble"));
        // Parked left of the meter, outside its clip, until its first turn comes.
        bubble.setX(-bubble.width());
        bubble.setAlpha(0.3);
        delayedCall(bubble, HONEY_BUBBLE_GAP * index, [this, &bubble] { HandleHoneyBubble(bubble); });
    }
    if (!m_meterOnly) {
        Rect box = scaled(SCORE_BOX);
        // The box's x is negative, counted from the right edge, so adding the bar's width makes it
        // a position from the left.
        box.x += m_bar.width;
        m_scoreText = &addText(m_inner, box, "0", whiteText(60, {.hAlign = HAlign::Right, .tabularDigits = true}));
    }
    // Has to come last, because it uses the measured bar and meter.
    Reset();
}

int GameScore::AddScore(int points, double seconds) {
    m_score += points;
    m_shownScore.moveTo(m_score, seconds);
    // Answers the true total, which the display may not have reached yet.
    return m_score;
}

void GameScore::FinishAddScoreCeremony() {
    m_shownScore.moveTo(m_score, 0);
}

void GameScore::AddHoney(int honey, double seconds) {
    if (m_honeyDisabled || honey == 0)
        return;
    // Honey beyond the capacity is lost: with room for 5, adding 8 only fills the meter.
    m_honey = std::min(m_honey + honey, Constants::GAME_HONEY_CAPACITY);
    m_shownHoney.moveTo(m_honey, seconds);
}

void GameScore::UpdateClipRect() {
    m_shownHoney.moveTo(m_honey, 0);
    const double divide = METER_SHARE * m_bar.width;
    // The meter alone keeps the left part of the bar, a score without honey the right part, and
    // otherwise the clip is lifted.
    if (m_meterOnly)
        m_inner.setClipRect(Rect{0, 0, divide, m_bar.height});
    else if (m_honeyDisabled)
        m_inner.setClipRect(Rect{divide, 0, m_bar.width - divide, m_bar.height});
    else
        m_inner.setClipRect(std::nullopt);
}

// Only the shown value runs down to zero; m_score and m_honey keep theirs until Reset().
void GameScore::EngGameCeremony(int kind, double seconds) {
    if (kind == CEREMONY_SCORE)
        m_shownScore.moveTo(0, seconds);
    else if (kind == CEREMONY_HONEY)
        m_shownHoney.moveTo(0, seconds);
}

void GameScore::Reset() {
    m_score = 0;
    m_honey = 0;
    // Must be settled before UpdateClipRect(), which reads it. A meter shown alone counts honey on
    // any island.
    m_honeyDisabled = !m_meterOnly && !honeyCountsOnActiveIsland();
    m_shownScore.moveTo(0, 0);
    UpdateClipRect();
}

void GameScore::HandleHoneyBubble(Image& bubble) {
    Random& random = Engine::get().random();
    bubble.setPosition(-bubble.width() / 2, random.between(0, m_fullMeter.height));
    bubble.setScale(random.between(0.25, 1));
    // Each crossing takes 6 to 8 seconds and ends by calling this method again, so a bubble keeps
    // returning at a new height and size.
    tween(bubble, HONEY_BUBBLE_TIME + random.between(0, 2), Ease::Linear)
        .x(m_fullMeter.width + bubble.width() / 2)
        .onComplete([this, &bubble] { HandleHoneyBubble(bubble); });
}

void GameScore::showScore(double score) {
    if (m_scoreText)
        m_scoreText->setText(std::to_string(static_cast<int>(score)));
}

void GameScore::showHoney(double honey) {
    // Half the capacity shows half the meter's width.
    const double filled = honey / Constants::GAME_HONEY_CAPACITY * m_fullMeter.width;
    m_meter->setClipRect(Rect{0, 0, filled, m_fullMeter.height});
    // At a pixel or less the whole meter is hidden, and the bubbles with it, as they are its
    // children.
    m_meter->setVisible(filled > 1);
}

} // namespace zumbary

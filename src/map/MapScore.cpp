/*
 * Builds the score bar and the inbox button and keeps their numbers in step with the player's
 * profile. The constructor lays out both before it updates them, because the updates write to text
 * fields that addBar() and addInbox() create. Coins run through a gauge that hands its values to
 * showCoins(), while the total score is read once as the bar is built. The coin buttons and the
 * inbox all open their dialogs through openCoinDialog().
 */
#include "map/MapScore.h"

#include "catalogue/Names.h"
#include "engine/display/Button.h"
#include "model/profile/ZumbaryPlayer.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Requests.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

constexpr double TEXT_HEIGHT = 80;
constexpr double TEXT_SIZE = 42;
constexpr double LONG_NUMBER_SIZE = 36;
constexpr int LONGEST_SHORT_SCORE = 999'999;
constexpr int LONGEST_SHORT_COINS = 99'999;

constexpr double LABEL_X = 50;
constexpr double COINS_OFFSET_X = 86; // From the bar's middle.
// How many of each field would fill the bar.
constexpr double LABELS_PER_BAR = 5;
constexpr double SCORES_PER_BAR = 4.5;
constexpr double COIN_FIELDS_PER_BAR = 3.9;
// The coins' touch area takes in the coin's picture. In widths of their field.
constexpr double COIN_AREA_LEAD = 0.4;
constexpr double COIN_AREA_WIDTH = 1.5;
constexpr double PLUS_X = 700;

constexpr double INBOX_Y = 140;
// The badge of the full inbox, in shares of the picture's width.
constexpr Point BADGE_CORNER{110.0 / 180, 12.0 / 180};
constexpr double BADGE_EDGE = 60.0 / 180;
constexpr double INBOX_COUNT_SIZE = 48;

// A number above its limit gets the smaller size: 99,999 coins are written at 42 and 100,000 at
// 36. Digits of equal width keep a running count from jittering.
TextFormat numberFormat(int number, int longestShort, bool counts = false) {
    return whiteText(number > longestShort ? LONG_NUMBER_SIZE : TEXT_SIZE, {.tabularDigits = counts});
}

} // namespace

MapScore::MapScore() {
    addBar();
    addInbox();
    // Zero seconds, so that the coins do not count up from nothing whenever the map is built.
    UpdateCoins(0);
    updateMessageButton(static_cast<int>(ZumbaryPlayer::RetInstance().getCurrentGifts().size()));
}

void MapScore::addBar() {
    Sprite& bar = add<Sprite>();
    const Rect picture = bar.add<Image>(mapTexture("ScoreBar")).bounds();
    bar.setX(Constants::realWidth - picture.width);
    // Places a field across the bar and centres it in height. With a scale of 1 and a picture 120
    // high, the text's 80 leave 20 above and below.
    const auto field = [&](double x, double perBar) {
        return Rect{x, (picture.height - scaled(TEXT_HEIGHT)) / 2, picture.width / perBar, scaled(TEXT_HEIGHT)};
    };

    ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    const int score = player.GetGlobalHighScore();
    const Rect label = field(scaled(LABEL_X), LABELS_PER_BAR);
    addText(bar, label, TextLibrary::HUD_SCORE, whiteText(TEXT_SIZE, {.hAlign = HAlign::Left}));
    addText(bar, field(label.right(), SCORES_PER_BAR), std::to_string(score), numberFormat(score, LONGEST_SHORT_SCORE))
        .setName("mapScore");

    const Rect coins = field(picture.width / 2 + scaled(COINS_OFFSET_X), COIN_FIELDS_PER_BAR);
    m_CoinsText = &addText(bar, coins, "", numberFormat(player.GetCoins(), LONGEST_SHORT_COINS, true));
    m_CoinsText->setName("mapCoins");

    // An invisible button over the coins, which borrows the bar's picture and is stretched to its
    // own size. For a field 100 wide at x 500 it reaches from 460 to 610. It is added before the
    // plus button, which therefore lies on top where they overlap.
    Button& coinArea = bar.add<Button>(mapTexture("ScoreBar"));
    coinArea.setAlpha(0);
    coinArea.setPosition(coins.x - COIN_AREA_LEAD * coins.width, coins.y);
    coinArea.setSize(COIN_AREA_WIDTH * coins.width, coins.height);

    Button& plus = bar.add<Button>(mapTexture("CoinBuy_idle"), mapTexture("CoinBuy_active"));
    plus.setName("plusButton");
    // Kept inside a narrow bar: with a picture 720 wide and a button of 60 it stands at 660, not
    // at 700.
    plus.setPosition(std::min(scaled(PLUS_X), picture.width - plus.width()), (picture.height - plus.height()) / 2);
    for (Button* button : {&coinArea, &plus})
        button->onTriggered(*this, [this] { openCoinDialog(Constants::OVERLAY_NEEDCOINS); });
}

void MapScore::addInbox() {
    messageButton = &add<Button>(mapTexture("MailiconEmpty"));
    messageButton->setName("inboxButton");
    messageButton->setPosition(Constants::realWidth - messageButton->width(), scaled(INBOX_Y));
    // Read once, as the button is made; nothing else in this class enables it later.
    messageButton->setEnabled(ZumbaryPlayer::RetInstance().GetTutorialCompleted());
    messageButton->onTriggered(*this, [this] { openCoinDialog(Constants::OVERLAY_GIFT); });
    // Both axes are measured by the width, which keeps the badge square: on a picture 180 wide it
    // is 60 by 60 at (110, 12).
    const Point corner = BADGE_CORNER * messageButton->width();
    const double edge = BADGE_EDGE * messageButton->width();
    messageCount = &addText(*messageButton, {corner.x, corner.y, edge, edge}, "", whiteText(INBOX_COUNT_SIZE));
    messageCount->setName("inboxCount");
}

void MapScore::openCoinDialog(std::string_view overlayRef) {
    requestOverlay(*this, {std::string(overlayRef), {*this, [this] { UpdateCoins(); }}});
}

void MapScore::UpdateCoins(double seconds) {
    m_iDisplayedCoins.moveTo(ZumbaryPlayer::RetInstance().GetCoins(), seconds);
}

void MapScore::showCoins(double coins) {
    // The gauge passes through fractions, and the cast drops them: 12.9 is shown as 12.
    m_CoinsText->setText(std::to_string(static_cast<int>(coins)));
}

void MapScore::updateMessageButton(int giftCount) {
    const ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    // The welcome is not among the gifts but waits in the same inbox, so two gifts and an unseen
    // welcome show as 3.
    const bool welcomeWaits = !player.bDisplayedWelcome && player.GetTutorialCompleted();
    const int count = giftCount + (welcomeWaits ? 1 : 0);
    const Texture& picture = mapTexture(count > 0 ? "MailiconFull" : "MailiconEmpty");
    // Both states get the same picture, or a press would bring back the one set before.
    messageButton->setUpState(picture);
    messageButton->setDownState(picture);
    messageCount->setText(count > 0 ? std::to_string(count) : "");
}

} // namespace zumbary

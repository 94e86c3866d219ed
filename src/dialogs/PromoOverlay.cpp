/*
 * Lays out the promotion pop-up once, then fills it anew for each promotion. A tap on either
 * button hides the pop-up and hands the answer to the base class for publishing.
 */
#include "dialogs/PromoOverlay.h"

#include "model/server/ServerMessage.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

constexpr double BAR_MARGIN = 10;
constexpr double TEXT_MARGIN = 16;
constexpr Point RUDU_FOOTHOLD{40, 70}; // From the title bar's top left corner.

} // namespace

void PromoOverlay::_buildOverlay(std::string_view title) {
    // The base build comes first because buttonsTop() reads the position of a button made there.
    QuestionOverlay::_buildOverlay(title);
    m_titleBar = add<TitleBar>("");
    scaleToWidth(*m_titleBar, overlayWidth - 2 * scaled(BAR_MARGIN));
    placeAt(*m_titleBar, framePoint(0.5, 0) + scaled(0, BAR_MARGIN), 0.5, 0);

    // Read after scaling and placing, since the message and Rudu are positioned from the bar's
    // final bounds.
    const Rect bar = m_titleBar->bounds();
    addMessageField(bar.bottom() + scaled(TEXT_MARGIN), buttonsTop() - scaled(TEXT_MARGIN),
                    whiteText(60, {.vAlign = VAlign::Top}));
    placeAt(addPicture(*this, popupTexture("Char_Rudu")), Point{bar.x, bar.y} + scaled(RUDU_FOOTHOLD), 0, 1);
}

void PromoOverlay::setDetails(const PromoMessage& promotion) {
    m_titleBar->updateTitle(promotion.title);
    ask(promotion.message, promotion.yesText, promotion.noText);
}

void PromoOverlay::answered(int answer) {
    delayedCall(*this, PRESS_DELAY, [this, answer] {
        // Hiding goes before publishing, so whoever polls the answer finds the pop-up already told
        // to go.
        _removeOverlay();
        publish(answer);
    });
}

} // namespace zumbary

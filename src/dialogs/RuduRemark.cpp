/*
 * Shows Rudu with a speech bubble that folds into him and out again. The bubble starts with no
 * width, and say() unfolds it, first folding away an earlier remark. The field's own text serves
 * as the record of whether something was said, while sayAtOnce() sets the unfolded state without a
 * tween.
 */
#include "dialogs/RuduRemark.h"

#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/RuduAnimation.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

constexpr double RUDU_SCALE = 0.8;
constexpr Point FOLDED{0, 200};
constexpr double SPEECHBUBBLE_OFFSET_X = 1.05; // Bubble widths to his left.
constexpr double SPEECHBUBBLE_TEXT_SIZE = 60;
// Shares of the bubble's width and height.
constexpr double TEXT_INSET_SIDE = 0.07;
constexpr double TEXT_INSET_TOP = 0.19;
constexpr double TEXT_INSET_BOTTOM = 0.11;
constexpr double FOLD_TIME = 0.3;

double unfoldedX(const Sprite& bubble) {
    // Measured in the bubble's own coordinates, because its horizontal scale is 0 while folded. A
    // bubble 400 wide goes to x = -420, so its right edge stays 20 clear of the origin.
    return -SPEECHBUBBLE_OFFSET_X * bubble.localBounds().width;
}

} // namespace

RuduRemark::RuduRemark() : m_bubble(add<Sprite>()), m_rudu(add<RuduAnimation>()) {
    setTouchable(false);
    m_rudu.setScale(RUDU_SCALE);

    const Rect bubble = addPicture(m_bubble, popupTexture("speechbub")).bounds();
    // The insets leave 0.86 of the bubble's width and 0.7 of its height for the text.
    const Rect box{TEXT_INSET_SIDE * bubble.width, TEXT_INSET_TOP * bubble.height,
                   (1 - 2 * TEXT_INSET_SIDE) * bubble.width, (1 - TEXT_INSET_TOP - TEXT_INSET_BOTTOM) * bubble.height};
    m_text = &addText(m_bubble, box, "", colouredText(SPEECHBUBBLE_TEXT_SIZE, INK));
    m_bubble.setPosition(scaled(FOLDED));
    m_bubble.setScaleX(0);
}

void RuduRemark::lookSad() {
    m_rudu.changeAnimation(RuduAnimation::RUDU_STATE_SAD, true);
}

void RuduRemark::say(std::string_view text) {
    // An empty field means that nothing has been said yet, so there is nothing to fold away.
    if (m_text->text().empty()) {
        unfold(text);
        return;
    }
    // The new text is set when the folding ends, so the old one stays readable meanwhile. It is
    // copied into a string because the caller's view may not live that long.
    tween(m_bubble, FOLD_TIME).x(scaled(FOLDED.x)).scaleX(0).onComplete([this, text = std::string(text)] {
        unfold(text);
    });
}

void RuduRemark::sayAtOnce(std::string_view text) {
    m_text->setText(text);
    m_bubble.setX(unfoldedX(m_bubble));
    m_bubble.setScaleX(1);
}

void RuduRemark::unfold(std::string_view text) {
    m_text->setText(text);
    tween(m_bubble, FOLD_TIME).x(unfoldedX(m_bubble)).scaleX(1);
}

} // namespace zumbary

/*
 * Composes the card from two pictures and a text field, all placed by the bubble's size.
 */
#include "shop/QBMessage.h"

#include "ui/Pictures.h"
#include "ui/Text.h"

namespace zumbary {

QBMessage::QBMessage(std::string_view text) {
    const Texture& bubble = tutorialTexture("SpeechBubble");
    const double width = bubble.width();
    const double height = bubble.height();
    addPicture(*this, tutorialTexture("VavivI"), {width, 0.2 * height});
    addPicture(*this, bubble);
    // A bubble of 500 by 300 gives a text box at (50, 30), 400 wide and 210 high.
    addText(*this, {0.1 * width, 0.1 * height, 0.8 * width, 0.7 * height}, text, blackText(64));
    setTouchable(false);
}

} // namespace zumbary

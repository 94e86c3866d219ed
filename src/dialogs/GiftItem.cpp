/*
 * Lays out a message pane and fills it in one of two ways: with the welcome text, or with a title,
 * details and button label chosen by the gift's type. Both ways share the portrait and the accept
 * button, and differ in the event that the button bubbles up. The gift's way also keeps a copy of
 * the gift, which the button and later comparisons read.
 */
#include "dialogs/GiftItem.h"

#include "catalogue/Names.h"
#include "ui/FacebookThumb.h"
#include "ui/HoneyButton.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace zumbary {
namespace {

using namespace TextLibrary;

constexpr std::string_view THE_GAME = "0"; // As a friend's id.

constexpr double PANE_SCALE = 0.8;
constexpr Rect PORTRAIT{32, 32, 176, 176};
constexpr double PORTRAIT_RIM = 9;
constexpr Rect WELCOME{240, 24, 470, 192};
constexpr Rect TITLE{240, 28, 740, 56};
constexpr Rect DETAILS{240, 88, 460, 124};
constexpr double TEXT_SIZE = 40;
constexpr double LONG_DETAILS_SIZE = 30;
constexpr std::size_t LONG_DETAILS = 30; // Characters.
constexpr Point BUTTON_CORNER{998, 212};
constexpr double BUTTON_SCALE = 0.7;

struct Wording {
    FixedText title;
    std::string details;
    FixedText button;
};

Wording wordingOf(const GiftDetails& gift) {
    switch (gift.giftType) {
    case Constants::GIFT_TYPE_COINGIFT:
        return {GIFT_TITLE_COINS,
                gift.friendName + GIFT_DETAILS_COINS_01 + std::to_string(gift.giftAmount) + GIFT_DETAILS_COINS_02,
                GIFT_BUTTON_ACCEPTCOINS};
    case Constants::GIFT_TYPE_HONEYGIFT:
        return {GIFT_TITLE_HONEY, gift.friendName + GIFT_DETAILS_HONEY, GIFT_BUTTON_ACCEPTHONEY};
    case Constants::GIFT_TYPE_HONEYREQUEST:
        return {GIFT_TITLE_REQUEST, gift.friendName + GIFT_DETAILS_HONEYREQUEST, GIFT_BUTTON_GIFTHONEY};
    // Every type not named above is worded as a request for coins.
    default: return {GIFT_TITLE_REQUEST, gift.friendName + GIFT_DETAILS_COINREQUEST, GIFT_BUTTON_GIFTCOINS};
    }
}

// Counts the bytes that begin a UTF-8 character, since continuation bytes have 10 as their top two
// bits. An "é", stored as C3 A9, thus counts once.
std::size_t countCharacters(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

} // namespace

GiftItem::GiftItem() {
    addPicture(*this, popupTexture("MessagePane")).setScale(PANE_SCALE);
}

void GiftItem::showWelcome() {
    addPortrait(THE_GAME);
    addText(*this, scaled(WELCOME), GIFT_OVERLAY_WELCOME, whiteText(TEXT_SIZE, {.hAlign = HAlign::Left}));
    addAcceptButton(BUTTON_TITLE_OK).onTriggered(*this, [this] { bubbleEvent(Constants::EVENT_WELCOME_MSG_ACCEPTED); });
}

void GiftItem::addDetails(const GiftDetails& gift) {
    m_gift = gift;
    const Wording wording = wordingOf(gift);
    // Details of exactly 30 characters keep the size of 40; from 31 on they drop to 30.
    const double detailsSize = countCharacters(wording.details) > LONG_DETAILS ? LONG_DETAILS_SIZE : TEXT_SIZE;
    addPortrait(gift.friendID);
    addText(*this, scaled(TITLE), wording.title, colouredText(TEXT_SIZE, GOLD, {.hAlign = HAlign::Left}));
    addText(*this, scaled(DETAILS), wording.details,
            whiteText(detailsSize, {.hAlign = HAlign::Left, .vAlign = VAlign::Top}));
    // Sends the item's own copy, because the gift passed in need not live until the press.
    addAcceptButton(wording.button).onTriggered(*this, [this] {
        bubbleEvent(Constants::EVENT_GIFT_ITEM_ACCEPTED, *m_gift);
    });
}

// A drawing keeps the picture's place until it arrives, which offline is never.
void GiftItem::addPortrait(std::string_view friendID) {
    const bool fromGame = friendID == THE_GAME;
    const Rect place = scaled(PORTRAIT);
    const Rect rim = place.grown(scaled(PORTRAIT_RIM));
    addPicture(*this, popupTexture("PortraitFrame"), {rim.x, rim.y}).setSize(rim.width, rim.height);
    Image& drawing = addCentred(*this, popupTexture(fromGame ? "Char_Rudu" : "Facebook_idle"), place.centre());
    // Nine tenths of the place's height, 158.4 design units, whatever the picture's own size.
    drawing.setScale(0.9 * place.height / drawing.height());

    // Added after the drawing, so it lies on top. The drawing is hidden only by the callback.
    FacebookThumb& thumb = add<FacebookThumb>();
    thumb.setPosition(place.x, place.y);
    thumb.setSize(place.width);
    thumb.addUser(fromGame ? std::string_view(Constants::ZUMBARY_FACEBOOK_THUMB_ID) : friendID,
                  [&drawing] { drawing.setVisible(false); });
}

Button& GiftItem::addAcceptButton(std::string_view title) {
    Button& button = add<HoneyButton>(title);
    button.setScale(BUTTON_SCALE);
    // Pinned by its lower right corner, so the margin there does not depend on the button's width.
    placeAt(button, scaled(BUTTON_CORNER), 1, 1);
    return button;
}

} // namespace zumbary

/*
 * Switches one pop-up between a text under a portrait and a web picture that fills the frame. Both
 * ways start by dropping the previous picture and setting the frame's height.
 */
#include "dialogs/MessageOverlay.h"

#include "ui/Pictures.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

constexpr double BANNER_MARGIN = 50; // Pixels, on either side.
constexpr double TEXT_BOTTOM = 0.92; // Of the frame's height.

} // namespace

void MessageOverlay::_buildOverlay(std::string_view title) {
    RootOverlay::_buildOverlay(title);
    m_portrait = &addPortrait(popupTexture("Char_Rudu"));
    addMessageField(portraitBottom(), framePoint(0, TEXT_BOTTOM).y, whiteText(80));
}

void MessageOverlay::_removeOverlay() {
    dropBanner();
    RootOverlay::_removeOverlay();
}

void MessageOverlay::setMessage(std::string_view text) {
    dropBanner();
    // Back to the height the portrait and the text were laid out for, since a banner may have
    // stretched the frame.
    resizeFrame(TEXT_ROWS);
    m_portrait->setVisible(true);
    showText(text);
}

void MessageOverlay::setBanner(const std::string& address) {
    // Clears the old text and the old picture before the frame grows.
    setMessage("");
    resizeFrame(AS_TALL_AS_FITS);
    m_portrait->setVisible(false);
    m_banner = add<WebPicture>();
    m_banner->setTouchable(false);
    // The area is worked out here, after the resize, and kept for when the picture arrives.
    m_banner->load(address, [area = contentArea()](Image& picture) {
        // The smaller ratio keeps the whole picture inside: 400 by 200 in an area of 800 by 600
        // gives min(2, 3) = 2.
        picture.setScale(std::min(area.width / picture.width(), area.height / picture.height()));
        placeAt(picture, area.centre());
    });
}

// It keeps clear of the close button, however tall a picture the server names.
Rect MessageOverlay::contentArea() const {
    const double button = m_CloseBtn->height();
    return {overlayX + BANNER_MARGIN, overlayY + button, overlayWidth - 2 * BANNER_MARGIN, overlayHeight - 2 * button};
}

void MessageOverlay::dropBanner() {
    if (m_banner)
        m_banner->dispose();
}

} // namespace zumbary

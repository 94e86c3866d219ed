/*
 * Builds the shared parts of a dialog from back to front and takes it down again. The frame's
 * position and size, set in resizeFrame, are what framePoint and frameBox measure from, so they
 * are valid only once the background is built. Every way out ends in _removeOverlay, and since a
 * delegate or a change of screen may dispose the dialog on the way, the code checks that it is
 * still alive before going on.
 */
#include "dialogs/Overlay.h"

#include "engine/display/Quad.h"
#include "ui/ExternalAssets.h"
#include "ui/HoneyButton.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Requests.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

constexpr int PHONE_COLUMNS = 9;
constexpr int TABLET_COLUMNS = 11;
constexpr Point TITLE_SIZE{1000, 120};
constexpr double TITLE_MARGIN = 18; // Centres it on the heading.
constexpr Colour SHADE_COLOUR = 0x120A1E;
constexpr double SHADE_ALPHA = 0.62;

void addHoneycomb(Sprite& parent) {
    const Texture tile = ExternalAssets::hcTile();
    Sprite& hcImage = parent.add<Sprite>();
    for (int row = 0; row * tile.height() < Constants::realHeight; ++row)
        for (int column = 0; column * tile.width() < Constants::realWidth; ++column)
            addPicture(hcImage, tile, {column * tile.width(), row * tile.height()});
    // Nothing lies behind the tiles, which cover the whole screen and never change, so they are
    // drawn opaque and as one.
    hcImage.setOpaque(true);
    hcImage.flatten();
}

} // namespace

void Overlay::_buildOverlay(std::string_view title) {
    setVisible(false);
    RemovedDelegate = {};
    SpecialDelegate = {};
    BuildOverlayBackground(useHoneyBG);

    if (!title.empty())
        m_frame->addHeading();
    const Point size = scaled(TITLE_SIZE);
    titleField = addText(*this, {0, 0, size.x, size.y}, title, whiteText(72, {.glow = HONEY_EDGE}));
    placeAt(*titleField, framePoint(0.5, 0) + scaled(0, TITLE_MARGIN), 0.5, 0);

    m_CloseBtn = add<Button>(popupTexture("CloseButton"));
    placeAt(*m_CloseBtn, framePoint(1, 0), 1, 0);
    m_CloseBtn->onTriggered(*this, [this] { close(); });
}

void Overlay::buildFrame(bool useHoney, std::string_view tileSet) {
    if (useHoney)
        addHoneycomb(*this);
    // With the honeycomb the shade is fully transparent but still there, to take the touches.
    add<Quad>(Constants::realWidth, Constants::realHeight, SHADE_COLOUR).setAlpha(useHoney ? 0 : SHADE_ALPHA);

    // Has to come before resizeFrame, which is passed the limit that it sets.
    determineSizeFactors();
    resizeFrame(m_iHeightModifier, tileSet);
}

void Overlay::resizeFrame(int mostRows, std::string_view tileSet) {
    const int tile = TileFrame::tileSize(tileSet);
    const int columns = isPhone() ? PHONE_COLUMNS : TABLET_COLUMNS;
    // One row fewer than fit on the screen. With a height of 1900 and tiles of 128, 14 fit and 13
    // remain; a limit of 8 gives 8.
    const int rows = std::min(mostRows, static_cast<int>(Constants::fGlobalHeight / tile) - 1);
    overlayWidth = columns * tile;
    overlayHeight = rows * tile;
    overlayX = (Constants::realWidth - overlayWidth) / 2;
    overlayY = (Constants::realHeight - overlayHeight) / 2;

    // Read before the old frame goes. The new one takes its place among the children, so that
    // content added since stays in front.
    const int depth = m_frame ? childIndex(*m_frame) : numChildren();
    if (m_frame)
        m_frame->dispose();
    m_frame = addChildAt(make<TileFrame>(columns, rows, tileSet), depth);
    m_frame->setPosition(overlayX, overlayY);
    // The number of columns is fixed, so with tiles of the same size the button's x stays right.
    // During the first build there is no button yet.
    if (m_CloseBtn)
        m_CloseBtn->setY(overlayY);
}

void Overlay::_removeOverlay() {
    RemovedDelegate();
    if (titleField)
        titleField->dispose();
    if (m_CloseBtn)
        m_CloseBtn->dispose();
    clearOverlay();
}

void Overlay::onPress(Button& button, Callback action) {
    // Both the handler and the delay belong to the button and end with it. The action is copied
    // for each tap, so it can run again.
    button.onTriggered(button, [&button, action = std::move(action)] { delayedCall(button, PRESS_DELAY, action); });
}

Button& Overlay::addButton(std::string_view title, Point centre, Callback action) {
    Button& button = add<HoneyButton>(title);
    placeAt(button, centre);
    onPress(button, std::move(action));
    return button;
}

void Overlay::close() {
    delayedCall(*this, PRESS_DELAY, [this] { _removeOverlay(); });
}

void Overlay::removeWith(OverlayResult result) {
    // Taken out before the call, so that _removeOverlay cannot report a second time.
    std::exchange(RemovedDelegate, {})(result);
    if (alive())
        _removeOverlay();
}

void Overlay::leaveFor(std::string_view menuRef) {
    // Emptied first, because the removal below would call it.
    RemovedDelegate = {};
    requestMenu(*this, menuRef);
    if (alive())
        _removeOverlay();
}

void Overlay::clearOverlay() {
    // A dialog that its own delegate has had replaced must not free the slot of its successor.
    if (alive() && m_clearOverlay)
        m_clearOverlay();
}

Point Overlay::framePoint(double across, double down) const {
    return {overlayX + across * overlayWidth, overlayY + down * overlayHeight};
}

Rect Overlay::frameBox(double width, double top, double height) const {
    // Equal margins on both sides: a width of 0.8 starts at 0.1 of the frame.
    const Point corner = framePoint((1 - width) / 2, top);
    return {corner.x, corner.y, width * overlayWidth, height * overlayHeight};
}

} // namespace zumbary

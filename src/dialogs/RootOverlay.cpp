/*
 * Supplies the shared parts of the root pop-ups: a portrait in its rays, and a message field that
 * showText() fills before showing the pop-up. The field must have been added with
 * addMessageField() before showText() is called.
 */
#include "dialogs/RootOverlay.h"

#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

constexpr double TEXT_WIDTH = 0.8; // Of the frame's.
constexpr double PORTRAIT_Y = 260;
constexpr double PORTRAIT_BOTTOM = 460;
constexpr double RAYS_WIDTH = 500;

} // namespace

Sprite& RootOverlay::addPortrait(const Texture& picture) {
    // Rays and picture share one sprite centred on its origin, so a caller can move or animate
    // them together.
    Sprite& portrait = add<Sprite>();
    portrait.setPosition(framePoint(0.5, 0) + scaled(0, PORTRAIT_Y));
    addSunburst(portrait, {}, RAYS_WIDTH);
    addCentred(portrait, picture);
    return portrait;
}

double RootOverlay::portraitBottom() const {
    return overlayY + scaled(PORTRAIT_BOTTOM);
}

void RootOverlay::addMessageField(double top, double bottom, const TextFormat& format) {
    // A width of 0.8 leaves 0.1 of the frame free on either side.
    const double left = framePoint((1 - TEXT_WIDTH) / 2, 0).x;
    m_message = addText(*this, {left, top, TEXT_WIDTH * overlayWidth, bottom - top}, "", format);
}

void RootOverlay::showText(std::string_view text) {
    m_message->setText(text);
    _showOverlay();
}

} // namespace zumbary

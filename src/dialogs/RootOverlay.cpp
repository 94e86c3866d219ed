#include "dialogs/RootOverlay.h"

#include "ui/Text.h"

namespace zumbary {
namespace {

constexpr double TEXT_WIDTH = 0.8; // Of the frame's.

} // namespace

void RootOverlay::addMessageField(double top, double bottom, const TextFormat& format) {
    const double left = framePoint((1 - TEXT_WIDTH) / 2, 0).x;
    m_message = addText(*this, {left, top, TEXT_WIDTH * overlayWidth, bottom - top}, "", format);
}

void RootOverlay::showText(std::string_view text) {
    m_message->setText(text);
    _showOverlay();
}

} // namespace zumbary

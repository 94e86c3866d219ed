/*
 * Puts a message under a portrait and takes away the close button that the base class provides.
 */
#include "dialogs/HoldingOverlay.h"

#include "ui/Pictures.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

constexpr double TEXT_BOTTOM = 0.92; // Of the frame's height.

} // namespace

void HoldingOverlay::_buildOverlay(std::string_view title) {
    RootOverlay::_buildOverlay(title);
    // Has to follow the base's build.
    m_CloseBtn->dispose();
    addPortrait(popupTexture("Flagbuzz"));
    addMessageField(portraitBottom(), framePoint(0, TEXT_BOTTOM).y, whiteText(60, {.shrinkToFit = false}));
}

} // namespace zumbary

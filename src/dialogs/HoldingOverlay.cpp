#include "dialogs/HoldingOverlay.h"

#include "ui/Pictures.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

constexpr double RUDU_Y = 0.35; // Of the frame's height: just above the text.

} // namespace

void HoldingOverlay::_buildOverlay(std::string_view title) {
    RootOverlay::_buildOverlay(title);
    m_CloseBtn->dispose();
    addMessageField(overlayY, overlayY + overlayHeight, whiteText(60, {.shrinkToFit = false}));
    addCentred(*this, popupTexture("Flagbuzz"), framePoint(0.5, RUDU_Y));
}

} // namespace zumbary

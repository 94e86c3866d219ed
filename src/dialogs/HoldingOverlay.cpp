#include "dialogs/HoldingOverlay.h"

#include "ui/Text.h"

namespace zumbary {

void HoldingOverlay::_buildOverlay(std::string_view title) {
    RootOverlay::_buildOverlay(title);
    m_CloseBtn->dispose();
    addMessageField(overlayY, overlayY + overlayHeight, whiteText(60, {.shrinkToFit = false}));
}

} // namespace zumbary

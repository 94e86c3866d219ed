#include "dialogs/YesNoOverlay.h"

#include "ui/Text.h"

namespace zumbary {

void YesNoOverlay::_buildOverlay(std::string_view title) {
    QuestionOverlay::_buildOverlay(title);
    addMessageField(titleField->bounds().bottom(), framePoint(0, 0.5).y, whiteText(60, {.vAlign = VAlign::Top}));
}

void YesNoOverlay::answered(int answer) {
    publish(answer);
    close();
}

} // namespace zumbary

#include "dialogs/YesNoOverlay.h"

#include "ui/Pictures.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

constexpr double RUDU_Y = 0.62; // Of the frame's height: between the text and the buttons.

} // namespace

void YesNoOverlay::_buildOverlay(std::string_view title) {
    QuestionOverlay::_buildOverlay(title);
    addMessageField(titleField->bounds().bottom(), framePoint(0, 0.5).y, whiteText(60, {.vAlign = VAlign::Top}));
    addCentred(*this, popupTexture("Char_Rudu"), framePoint(0.5, RUDU_Y));
}

void YesNoOverlay::answered(int answer) {
    publish(answer);
    close();
}

} // namespace zumbary

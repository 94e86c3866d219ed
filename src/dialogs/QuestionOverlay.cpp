/*
 * Gives a pop-up two answer buttons and routes their taps to the subclass through answered(),
 * which decides when to call publish(). The ask() method fills in the texts and shows the pop-up,
 * so it needs _buildOverlay() to have run.
 */
#include "dialogs/QuestionOverlay.h"

#include "model/server/ServerQuery.h"
#include "ui/GreenButton.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/RedButton.h"

namespace zumbary {
namespace {

constexpr double BUTTON_LINE = 0.9;   // Of the frame's height.
constexpr double BUTTON_SPREAD = 250; // From the middle to each button's centre.

} // namespace

void QuestionOverlay::_buildOverlay(std::string_view title) {
    RootOverlay::_buildOverlay(title);
    // Without the close button, the dialog can't be dismissed by it and leave the question
    // unanswered.
    m_CloseBtn->dispose();
    m_yes = add<GreenButton>("");
    m_no = add<RedButton>("");
    placeButton(*m_yes, -1, ServerQuery::STATE_YESNO_CONFIRM);
    placeButton(*m_no, 1, ServerQuery::STATE_YESNO_CANCEL);
}

void QuestionOverlay::placeButton(TitledButton& button, double side, int answer) {
    // A side of -1 puts the button left of the middle and 1 puts it right, with its bottom edge at
    // 90% of the frame's height.
    placeAt(button, framePoint(0.5, BUTTON_LINE) + scaled(side * BUTTON_SPREAD, 0), 0.5, 1);
    button.onTriggered(*this, [this, answer] { answered(answer); });
}

void QuestionOverlay::publish(int answer) {
    ServerQuery::state().stateYesNoStatus = answer;
}

void QuestionOverlay::ask(std::string_view text, std::string_view yes, std::string_view no) {
    m_yes->updateText(yes);
    m_no->updateText(no);
    showText(text);
}

} // namespace zumbary

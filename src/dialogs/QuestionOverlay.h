// What the question and the promotion share: a green and a red button in place of the close button.
// The answer is published in the server client's yes/no state, where whoever asked polls it.
#pragma once

#include "dialogs/RootOverlay.h"
#include "ui/TitledButton.h"

namespace zumbary {

class QuestionOverlay : public RootOverlay {
public:
    void _buildOverlay(std::string_view title) override;

protected:
    // Called within the tap, with STATE_YESNO_CONFIRM or STATE_YESNO_CANCEL.
    virtual void answered(int answer) = 0;
    static void publish(int answer);

    void ask(std::string_view text, std::string_view yes, std::string_view no);
    double buttonsTop() const { return m_yes->bounds().y; }

private:
    void placeButton(TitledButton& button, double side, int answer);

    Ref<TitledButton> m_yes;
    Ref<TitledButton> m_no;
};

} // namespace zumbary

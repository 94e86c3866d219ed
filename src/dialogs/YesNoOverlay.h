// The pop-up that asks a question. A new question takes the place of one that is still open.
#pragma once

#include "catalogue/TextLibrary.h"
#include "dialogs/QuestionOverlay.h"

namespace zumbary {

class YesNoOverlay final : public QuestionOverlay {
public:
    void _buildOverlay(std::string_view title) override;
    void setMessage(std::string_view text, std::string_view yes = TextLibrary::BUTTON_TITLE_YES,
                    std::string_view no = TextLibrary::BUTTON_TITLE_NO) {
        ask(text, yes, no);
    }

private:
    void determineSizeFactors() override { m_iHeightModifier = 9; }
    void answered(int answer) override;
};

} // namespace zumbary

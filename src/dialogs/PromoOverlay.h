// The pop-up for a promotion from the server: a low frame with Rudu on its title bar, and a question.
#pragma once

#include "dialogs/QuestionOverlay.h"
#include "ui/TitleBar.h"

namespace zumbary {

struct PromoMessage;

class PromoOverlay final : public QuestionOverlay {
public:
    void _buildOverlay(std::string_view title) override;
    void setDetails(const PromoMessage& promotion);

private:
    void determineSizeFactors() override { m_iHeightModifier = 6; }
    void answered(int answer) override;

    Ref<TitleBar> m_titleBar;
};

} // namespace zumbary

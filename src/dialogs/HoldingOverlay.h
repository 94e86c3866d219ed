// The pop-up that asks the player to wait. The player cannot close it.
#pragma once

#include "dialogs/RootOverlay.h"

namespace zumbary {

class HoldingOverlay final : public RootOverlay {
public:
    void _buildOverlay(std::string_view title) override;
    void setMessage(std::string_view text) { showText(text); }

private:
    void determineSizeFactors() override { m_iHeightModifier = 6; }
};

} // namespace zumbary

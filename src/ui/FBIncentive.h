// The social network's button: its glyph on the left, a label on the right.
#pragma once

#include "ui/Text.h"
#include "ui/TitledButton.h"

namespace zumbary {

class FBIncentive final : public TitledButton {
public:
    explicit FBIncentive(std::string_view label = {})
        : TitledButton(label,
                       {"FacebookLogin_idle", "FacebookLogin_active", 0xEEEEEE, INK, labelSize(label), 0.3, 0.65}) {}

private:
    static double labelSize(std::string_view label) {
        const bool severalWords = label.size() > 6 && label.find(' ') != std::string_view::npos;
        return severalWords ? 52 : 64;
    }
};

} // namespace zumbary

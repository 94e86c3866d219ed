// The button for yes and for confirming.
#pragma once

#include "ui/Text.h"
#include "ui/TitledButton.h"

namespace zumbary {

class GreenButton final : public TitledButton {
public:
    explicit GreenButton(std::string_view title)
        : TitledButton(title, {"MultibuttonGreen_idle", "MultibuttonGreen_idle", WHITE, INK}) {}
};

} // namespace zumbary

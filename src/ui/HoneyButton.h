// The button for every action that is not a yes or a no.
#pragma once

#include "ui/Text.h"
#include "ui/TitledButton.h"

namespace zumbary {

class HoneyButton final : public TitledButton {
public:
    explicit HoneyButton(std::string_view title)
        : TitledButton(title, {"Multibutton_idle", "Multibutton_active", INK, WHITE}) {}
};

} // namespace zumbary

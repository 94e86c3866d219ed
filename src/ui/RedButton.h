// The button for no and for cancelling.
#pragma once

#include "ui/Text.h"
#include "ui/TitledButton.h"

namespace zumbary {

class RedButton final : public TitledButton {
public:
    explicit RedButton(std::string_view title)
        : TitledButton(title, {"MultibuttonRed_idle", "MultibuttonRed_idle", WHITE, INK}) {}
};

} // namespace zumbary

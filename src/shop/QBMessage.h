// The shop keeper's card: Vaviv I, with a line of text in a bubble to her left. It takes no touches.
#pragma once

#include "engine/display/Sprite.h"

namespace zumbary {

class QBMessage final : public Sprite {
public:
    explicit QBMessage(std::string_view text);
};

} // namespace zumbary

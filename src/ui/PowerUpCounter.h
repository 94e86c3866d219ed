// The badge with the number of power-ups in a slot, centred on its origin. It starts at "0" and fully
// transparent: its owner fades it in. A number of more than one digit is made smaller to stay on the red.
#pragma once

#include "engine/display/Sprite.h"

namespace zumbary {

class TextField;

class PowerUpCounter final : public Sprite {
public:
    PowerUpCounter();

    void setText(std::string_view text);
    // Whether a point of the parent's space lies on the round badge.
    bool covers(Point point) const;

private:
    TextField* m_number = nullptr;
};

} // namespace zumbary

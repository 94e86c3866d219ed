// The little bee who marks the active island on the map, and flies over when that changes. His origin is
// the middle of his top edge.
#pragma once

#include "engine/display/Sprite.h"
#include "engine/tween/Tween.h"

namespace zumbary {

class Image;

class Rudu final : public Sprite {
public:
    Rudu();

    // Replaces the flight that is under way.
    void _fly(double seconds, Point target);

private:
    void _showFlying();
    void _showStanding();

    Image& m_standing;
    Image& m_flying;
    Tween m_flight;
};

} // namespace zumbary

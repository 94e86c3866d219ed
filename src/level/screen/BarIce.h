// The ice that an ice bomb lays along the bar. This is only its look: the bar decides how long it lasts.
#pragma once

#include "engine/display/Sprite.h"

namespace zumbary {

class BarIce final : public Sprite {
public:
    // Seconds that the ice takes to grow, and to vanish at the end.
    static constexpr double ICE_FREEZE_TIME = 1.5;

    // The bar's picture, in the bar's own space.
    explicit BarIce(const Rect& bar);

    // Brings every piece to its full size, also one that has begun to melt.
    void grow();
    void DeFrostBar(double seconds);

private:
    double m_nIcePlacedX = 0;
};

} // namespace zumbary

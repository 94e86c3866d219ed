/*
 * Computes each curve by formula, after pinning progress at or beyond either end to exactly 0 or
 * 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace zumbary {

namespace {
constexpr double OVERSHOOT = 1.70158;

// Dips below 0 before it rises: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
double backIn(double t) {
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}
} // namespace

double eased(Ease ease, double progress) {
    using std::numbers::pi;
    if (progress <= 0)
        return 0;
    // ExpoOut's formula stops at 1 - 2^-10, about 0.999, so without this it would miss its target.
    if (progress >= 1)
        return 1;

    const double rest = 1 - progress;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::QuadOut: return 1 - rest * rest;
    case Ease::QuadInOut: return progress < 0.5 ? 2 * progress * progress : 1 - 2 * rest * rest;
    case Ease::SineIn: return 1 - std::cos(progress * pi / 2);
    case Ease::SineOut: return std::sin(progress * pi / 2);
    case Ease::SineInOut: return (1 - std::cos(progress * pi)) / 2;
    case Ease::BackIn: return backIn(progress);
    case Ease::BackOut: return 1 - backIn(rest);
    case Ease::ExpoOut: return 1 - std::exp2(-10 * progress);
    }
    return progress;
}

} // namespace zumbary

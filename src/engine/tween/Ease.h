// The curves along which a tween moves.
#pragma once

namespace zumbary {

enum class Ease { Linear, QuadOut, QuadInOut, SineIn, SineOut, SineInOut, BackIn, BackOut, ExpoOut };

// The share of the way covered when `progress`, from 0 to 1, of the time has passed.
double eased(Ease ease, double progress);

} // namespace zumbary

// Arranges rectangles on the smallest sheet that it can find. The same sizes always give the same layout.

#pragma once

#include "Bitmap.h"

#include <optional>
#include <vector>

namespace zumbary {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
};

struct Layout {
    PixelSize size;
    std::vector<PixelRect> places; // In the order of the sizes given.
};

// Nothing if the rectangles do not fit a square of `maxSide`.
std::optional<Layout> layOut(const std::vector<PixelSize>& sizes, int maxSide);

} // namespace zumbary

// Where each letter of a text goes in its box.
#pragma once

#include "engine/display/TextFormat.h"
#include "platform/Geometry.h"

#include <string_view>
#include <vector>

namespace zumbary {

struct TextLayout {
    struct Letter {
        char32_t code = 0;
        Point pen; // Its left end on the baseline.
    };

    // Bytes that are not UTF-8 become replacement characters.
    TextLayout(std::string_view text, const TextFormat& format, const Rect& box);

    double size = 0;             // The font size, after any shrinking.
    std::vector<Letter> letters; // Without the blanks.
    Rect bounds;
};

} // namespace zumbary

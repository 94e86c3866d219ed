// How a text field looks.
#pragma once

#include <cstdint>
#include <optional>

namespace zumbary {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

struct TextFormat {
    double size = 12;
    std::uint32_t colour = 0x000000;
    bool bold = false;
    HAlign hAlign = HAlign::Centre;
    VAlign vAlign = VAlign::Centre;
    // Takes a smaller size if that is needed to fit the box without breaking a word.
    bool shrinkToFit = false;
    // The colour of a soft outline around the letters, as thick as suits their size.
    std::optional<std::uint32_t> glow;
};

} // namespace zumbary

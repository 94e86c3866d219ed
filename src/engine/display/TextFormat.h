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
    // Breaks lines at blanks where a line would be wider than the box. Without it only line breaks do,
    // and shrinking to fit makes the widest line fit the box's width.
    bool wrap = true;
    // Lays each digit in a cell of one width with its ink in the middle, so that a number keeps its width
    // as it counts and its digits step evenly.
    bool tabularDigits = false;
    // The colour of a soft outline around the letters, as thick as suits their size.
    std::optional<std::uint32_t> glow;
};

} // namespace zumbary

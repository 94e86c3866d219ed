// The game's usual lettering.
//
//     addText(*this, box, "Paused", whiteText(72, {.vAlign = VAlign::Top}));
#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace zumbary {

inline constexpr Colour WHITE = 0xFFFFFF;
inline constexpr Colour BLACK = 0x000000;
inline constexpr Colour GOLD = 0xFFC62E;
inline constexpr Colour HONEY_EDGE = 0x4A2004; // The glow around lettering that stands on honey.
inline constexpr Colour INK = 0x030917;        // Dark titles, and the glow around light ones.

// What a text may want otherwise than bold, centred and shrinking to fit.
struct TextStyle {
    bool bold = true;
    HAlign hAlign = HAlign::Centre;
    VAlign vAlign = VAlign::Centre;
    bool shrinkToFit = true;
    std::optional<Colour> glow;
    bool wrap = true;
    bool tabularDigits = false; // For numbers that count.
};

// Sizes are in design units.
TextFormat colouredText(double size, Colour colour, const TextStyle& style = {});
TextFormat whiteText(double size, const TextStyle& style = {});
TextFormat blackText(double size, const TextStyle& style = {});
// For the loading banner, which shows before there are layout factors.
TextFormat bannerText(Colour colour);

// Adds a field that takes no touches. The box is in the parent's pixels.
TextField& addText(Sprite& parent, const Rect& box, std::string_view text, const TextFormat& format);

} // namespace zumbary

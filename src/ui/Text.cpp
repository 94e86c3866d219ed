/*
 * Builds text formats and the fields that use them. White and black text both go through
 * colouredText, which turns design units into pixels and rounds down to a whole size.
 */
#include "ui/Text.h"

#include "ui/Layout.h"

namespace zumbary {

TextFormat colouredText(double size, Colour colour, const TextStyle& style) {
    return {.size = std::floor(scaled(size)),
            .colour = colour,
            .bold = style.bold,
            .hAlign = style.hAlign,
            .vAlign = style.vAlign,
            .shrinkToFit = style.shrinkToFit,
            .wrap = style.wrap,
            .tabularDigits = style.tabularDigits,
            .glow = style.glow};
}

TextFormat whiteText(double size, const TextStyle& style) {
    return colouredText(size, WHITE, style);
}

TextFormat blackText(double size, const TextStyle& style) {
    return colouredText(size, BLACK, style);
}

TextFormat bannerText(Colour colour) {
    // Uses the global scale directly, since scaled() would need the layout factors. The style's
    // defaults do not apply here either.
    return {.size = std::floor(40 * Constants::fGlobalScale), .colour = colour, .bold = true, .shrinkToFit = true};
}

TextField& addText(Sprite& parent, const Rect& box, std::string_view text, const TextFormat& format) {
    // The box is taken as it stands, while the format's size has been scaled already.
    TextField& field = parent.add<TextField>(box.width, box.height, text, format);
    field.setPosition(box.x, box.y);
    field.setTouchable(false);
    return field;
}

} // namespace zumbary

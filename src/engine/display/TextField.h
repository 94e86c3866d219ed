// UTF-8 text in a box, in the game's one font. It breaks lines at line breaks and, unless told not to, at
// blanks; it aligns both ways, can shrink to fit, and is drawn at the window's real pixel size however it
// is scaled, so there is no need to build it larger for sharpness. Text that does not fit is drawn beyond
// the box.
//
//     add<TextField>(400, 120, "Paused", TextFormat{.size = 36, .colour = 0xFFFFFF, .bold = true});
#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/TextFormat.h"

namespace zumbary {

struct TextLayout;

class TextField final : public DisplayObject {
public:
    TextField(double width, double height, std::string_view text, const TextFormat& format);
    ~TextField() override;

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);
    const TextFormat& format() const { return m_format; }
    void setFormat(const TextFormat& format);
    void setColour(Colour colour);

    // The box around the lines as they are laid out, in the field's own space.
    Rect textBounds() const;

    // These resize the box and leave the letters as they are.
    void setWidth(double width) override;
    void setHeight(double height) override;
    Rect localBounds() const override { return m_box; }

private:
    struct Raster;

    void draw(Painter& painter, const DrawState& state) override;
    const TextLayout& layout() const;
    void rasterise(double scale);
    void relayOut();

    Rect m_box;
    std::string m_text;
    TextFormat m_format;
    mutable std::unique_ptr<TextLayout> m_layout;
    std::unique_ptr<Raster> m_raster;
};

} // namespace zumbary

/*
 * Draws pictures in rows on one sheet, each with its name underneath if labels are on. The layout
 * is worked out first, because the sheet's size depends on it; the pictures are then drawn at
 * those places in the same order. Label widths are measured with the font that later draws them,
 * so that a long name widens its place.
 */
#include "ContactSheet.h"

#include "Layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zumbary {
namespace {

constexpr int GAP = 14;
constexpr int LABEL_HEIGHT = 20;
constexpr int LABEL_BASELINE = 16;
constexpr double LABEL_FONT_SIZE = 14;

struct Colour {
    double red;
    double green;
    double blue;
};

Colour parseColour(std::string text) {
    // Drops the "#" first, so "#6f8fa3" and "6f8fa3" are the same. The check for six hex digits
    // also keeps std::stoi below from failing.
    std::erase(text, '#');
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw std::runtime_error("write the background colour as RRGGBB");
    const auto channel = [&](std::size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16) / 255.0; };
    return {channel(0), channel(2), channel(4)};
}

void selectLabelFont(cairo_t* painter) {
    cairo_select_font_face(painter, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(painter, LABEL_FONT_SIZE);
}

// Text can only be measured through a cairo context, hence the tiny bitmap, on which nothing is
// drawn. The advance is rounded up so that the label fits.
int labelWidth(const std::string& label) {
    Bitmap scratch({1, 1});
    const Bitmap::Painter painter = scratch.painter();
    selectLabelFont(painter.get());
    cairo_text_extents_t extents;
    cairo_text_extents(painter.get(), label.c_str(), &extents);
    return static_cast<int>(std::ceil(extents.x_advance));
}

Layout layOutRows(const std::vector<Picture>& pictures, const ContactSheetStyle& style) {
    Layout layout;
    int x = GAP;
    int y = GAP;
    for (const Picture& picture : pictures) {
        auto [width, height] = picture.sizeAt(style.scale);
        if (style.labels) {
            width = std::max(width, labelWidth(picture.name()));
            height += LABEL_HEIGHT;
        }
        // The first picture of a row never wraps, so one that is wider than the sheet gets a row
        // of its own and widens the sheet instead of leaving an empty row.
        if (x > GAP && x + width + GAP > style.width) {
            x = GAP;
            // The height so far already includes the gap under the tallest picture, so it is where
            // the next row starts.
            y = layout.size.height;
        }
        layout.places.push_back({x, y, width, height});
        x += width + GAP;
        layout.size = {std::max(layout.size.width, x), std::max(layout.size.height, y + height + GAP)};
    }
    return layout;
}

} // namespace

Bitmap makeContactSheet(const std::vector<Picture>& pictures, const ContactSheetStyle& style) {
    const Colour background = parseColour(style.background);
    // Black ink on light backgrounds, white on others. The default adds up to about 1.64, which
    // gives white.
    const double ink = background.red + background.green + background.blue > 2 ? 0 : 1;
    const Layout layout = layOutRows(pictures, style);

    Bitmap sheet(layout.size);
    const Bitmap::Painter owner = sheet.painter();
    cairo_t* painter = owner.get();
    cairo_set_source_rgb(painter, background.red, background.green, background.blue);
    cairo_paint(painter);
    selectLabelFont(painter);

    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const PixelRect& place = layout.places[index];
        const Bitmap bitmap = pictures[index].render(style.scale);
        cairo_set_source_surface(painter, bitmap.surface(), place.x, place.y);
        cairo_paint(painter);
        if (style.labels) {
            cairo_set_source_rgb(painter, ink, ink, ink);
            // Measured from the bitmap's own height, as the height in the layout already includes
            // the label.
            cairo_move_to(painter, place.x, place.y + bitmap.size().height + LABEL_BASELINE);
            cairo_show_text(painter, pictures[index].name().c_str());
        }
    }

    // This operator keeps the hue and luminosity of what is drawn and takes saturation from the
    // source. Black has none, so all turns grey. It has to come last to cover pictures and labels
    // alike.
    if (style.greyscale) {
        cairo_set_operator(painter, CAIRO_OPERATOR_HSL_SATURATION);
        cairo_set_source_rgb(painter, 0, 0, 0);
        cairo_paint(painter);
    }
    cairo_surface_flush(sheet.surface());
    return sheet;
}

} // namespace zumbary

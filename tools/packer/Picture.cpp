/*
 * Loads an SVG once and renders it at the scale asked for. The constructor gets the text and the
 * list of source files from readSvg, parses the text with librsvg and insists on a size, so later
 * methods can divide by it. Errors pass through one place that puts the file's name in front.
 */
#include "Picture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zumbary {

Picture::Picture(std::filesystem::path file) : m_file(std::move(file)) {
    SvgSource source = readSvg(m_file);
    m_sourceFiles = std::move(source.files);

    GError* error = nullptr;
    m_handle.reset(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.text.data()), source.text.size(), &error));
    check(error);
    if (!rsvg_handle_get_intrinsic_size_in_pixels(m_handle.get(), &m_width, &m_height) || m_width <= 0 || m_height <= 0)
        fail("the <svg> element needs a width and a height");
}

PixelSize Picture::sizeAt(double scale) const {
    // At least one pixel, as a tiny scale would otherwise round to zero.
    const auto pixels = [scale](double units) { return std::max(1, static_cast<int>(std::lround(units * scale))); };
    return {pixels(m_width), pixels(m_height)};
}

Bitmap Picture::render(double scale) const {
    Bitmap bitmap(sizeAt(scale));
    const Bitmap::Painter painter = bitmap.painter();
    // Fill whole pixels even where the scaled size was rounded, or tiles would get a translucent edge.
    cairo_scale(painter.get(), bitmap.size().width / m_width, bitmap.size().height / m_height);

    const RsvgRectangle viewport{0, 0, m_width, m_height};
    GError* error = nullptr;
    rsvg_handle_render_document(m_handle.get(), painter.get(), &viewport, &error);
    check(error);
    // Finishes cairo's drawing before the blank test reads the pixels directly.
    cairo_surface_flush(bitmap.surface());
    if (bitmap.isBlank())
        fail("comes out blank");
    return bitmap;
}

void Picture::fail(const std::string& problem) const {
    throw std::runtime_error(m_file.string() + ": " + problem);
}

void Picture::check(GError* error) const {
    // Takes ownership of the error, which is freed even as fail throws; null means success.
    if (const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free); owned)
        fail(owned->message);
}

} // namespace zumbary

/*
 * Wraps a cairo image surface and gives direct access to its pixels. Drawing goes through a
 * painter, while stamping, the blank test and saving read or write whole rows. Cairo must be told
 * when the two ways mix: flush before reading what it drew, and mark dirty after writing behind
 * its back.
 */
#include "Bitmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace zumbary {

Bitmap::Bitmap(PixelSize size)
    : m_size(size),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height), cairo_surface_destroy) {
    // Cairo reports failure through the surface's status and does not return null.
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a picture of " + std::to_string(size.width) + " x " +
                                 std::to_string(size.height));
}

Bitmap::Painter Bitmap::painter() {
    return {cairo_create(surface()), cairo_destroy};
}

std::span<std::uint32_t> Bitmap::row(int y) const {
    // The stride is in bytes and may exceed the width, so the offset is added before the cast to
    // pixels.
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface());
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()) + y * stride),
            static_cast<std::size_t>(m_size.width)};
}

bool Bitmap::isBlank() const {
    for (int y = 0; y < m_size.height; ++y)
        if (std::ranges::any_of(row(y), [](std::uint32_t pixel) { return pixel != 0; }))
            return false;
    return true;
}

void Bitmap::stampExtruded(const Bitmap& source, int x, int y, int border) {
    const auto [width, height] = source.size();
    // Clamping repeats the first and last rows in the border above and below. With border 2 and
    // height 10, lines -2 to 11 read rows 0, 0, 0, 1 and so on to 9, 9, 9. The caller must leave
    // room for the border.
    for (int line = -border; line < height + border; ++line) {
        const auto from = source.row(std::clamp(line, 0, height - 1));
        auto to = row(y + line).begin() + x - border;
        to = std::fill_n(to, border, from.front());
        to = std::ranges::copy(from, to).out;
        std::fill_n(to, border, from.back());
    }
    cairo_surface_mark_dirty(surface());
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    std::vector<png_byte> rgba;
    rgba.reserve(4 * static_cast<std::size_t>(m_size.width) * m_size.height);
    for (int y = 0; y < m_size.height; ++y) {
        for (const std::uint32_t pixel : row(y)) {
            const std::uint32_t alpha = pixel >> 24;
            // PNG wants straight alpha, so each channel is divided by alpha, with half of alpha
            // added to round. At alpha 128 a stored 64 becomes (16320 + 64) / 128 = 128.
            for (const int shift : {16, 8, 0})
                rgba.push_back(alpha == 0 ? 0 : (((pixel >> shift) & 0xFF) * 255 + alpha / 2) / alpha);
            rgba.push_back(alpha);
        }
    }

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(m_size.width),
                    .height = static_cast<png_uint_32>(m_size.height),
                    .format = PNG_FORMAT_RGBA};
    if (!png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), 0, nullptr))
        throw std::runtime_error(file.string() + ": " + image.message);
}

} // namespace zumbary

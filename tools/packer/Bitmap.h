// A picture in memory, in cairo's premultiplied format. It starts out transparent.

#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace zumbary {

struct PixelSize {
    int width = 0;
    int height = 0;
};

class Bitmap final {
public:
    using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    explicit Bitmap(PixelSize size);

    PixelSize size() const { return m_size; }
    cairo_surface_t* surface() const { return m_surface.get(); }
    Painter painter();
    bool isBlank() const;

    // Copies `source` to (x, y) and repeats its edge pixels over a border around it, so that a
    // filtered lookup at the edge of a tile finds the tile's own colour.
    void stampExtruded(const Bitmap& source, int x, int y, int border);

    // Writes a PNG with straight alpha, whatever the file's extension.
    void savePng(const std::filesystem::path& file) const;

private:
    std::span<std::uint32_t> row(int y) const;

    PixelSize m_size;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_surface;
};

} // namespace zumbary

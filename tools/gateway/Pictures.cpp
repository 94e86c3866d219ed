/*
 * Draws the test gateway's two pictures from nothing but filled discs and hands them back as PNG
 * bytes. Each drawing function makes a canvas of its own, filled with a background colour, and
 * lays discs on it from back to front, so the order of the calls decides what hides what. No state
 * outlives a call, and the same input gives the same picture.
 */
#include "gateway/Pictures.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>

namespace zumbary {
namespace {

using std::numbers::pi;

constexpr std::array<std::uint32_t, 5> BRIGHT{0xE8524A, 0xFFC62E, 0xF48FC0, 0x9B6BD6, 0x4A9BE8};
constexpr std::array<std::uint32_t, 3> SKIN{0xFAD7B5, 0xD9A06B, 0x9A643C};
constexpr std::array<std::uint32_t, 4> HAIR{0x3A1F0E, 0xC9772B, 0x1E1E28, 0xE8C66A};
constexpr std::uint32_t INK = 0x3A1F0E;

class Canvas final {
public:
    Canvas(int width, int height, std::uint32_t background)
        : m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)), m_cairo(cairo_create(m_surface)) {
        setColour(background);
        cairo_paint(m_cairo);
    }
    // The destructor gives back both raw handles, so a copy would release them twice.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() {
        cairo_destroy(m_cairo);
        cairo_surface_destroy(m_surface);
    }

    // A disc, or its lower half with an `angle` of pi.
    void disc(double x, double y, double radius, std::uint32_t colour, double angle = 2 * pi) {
        setColour(colour);
        // Cairo's angles grow from the x axis towards positive y, which is down, so 0 to pi is the
        // lower half. The fill closes it with a straight line.
        cairo_arc(m_cairo, x, y, radius, 0, angle);
        cairo_fill(m_cairo);
    }

    std::string png() const {
        std::string bytes;
        // It captures nothing, so that it converts to the C function pointer cairo wants; the
        // string travels through the untyped argument.
        const auto append = [](void* to, const unsigned char* data, unsigned length) {
            static_cast<std::string*>(to)->append(data, data + length);
            return CAIRO_STATUS_SUCCESS;
        };
        cairo_surface_write_to_png_stream(m_surface, append, &bytes);
        return bytes;
    }

private:
    void setColour(std::uint32_t rgb) {
        // The red part has no mask, so colours must fit in 24 bits: 0xE8524A gives 232, 82 and 74,
        // each divided by 255.
        cairo_set_source_rgb(m_cairo, (rgb >> 16) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
    }

    cairo_surface_t* m_surface;
    cairo_t* m_cairo;
};

} // namespace

std::string drawProfilePicture(const std::string& id) {
    // The sum of the characters ignores their order, so "12" and "21" look alike. For "22" it is
    // 100, which picks background 0, hair 0 and skin 1.
    const unsigned pick = std::accumulate(id.begin(), id.end(), 0U);
    Canvas canvas(400, 400, BRIGHT[pick % BRIGHT.size()]);
    canvas.disc(200, 470, 160, 0xFFF4D6);
    canvas.disc(200, 170, 130, HAIR[pick % HAIR.size()]);
    canvas.disc(200, 215, 115, SKIN[pick % SKIN.size()]);
    canvas.disc(158, 200, 14, INK);
    canvas.disc(242, 200, 14, INK);
    canvas.disc(200, 248, 42, INK, pi);
    return canvas.png();
}

std::string drawBannerPicture() {
    Canvas canvas(800, 600, 0x8FD8FF);
    canvas.disc(660, 120, 70, 0xFFF4D6);
    // The centre lies far below the picture, so only the cap shows: its top is at 1100 - 760 =
    // 340.
    canvas.disc(150, 1100, 760, 0x86CC5A);
    canvas.disc(700, 1200, 800, 0x62B83A);
    for (std::size_t flower = 0; flower < BRIGHT.size(); ++flower) {
        const double x = 100 + 150.0 * flower;
        const double y = flower % 2 == 0 ? 450 : 510;
        for (int petal = 0; petal < 6; ++petal)
            canvas.disc(x + 36 * std::cos(petal * pi / 3), y + 36 * std::sin(petal * pi / 3), 24, BRIGHT[flower]);
        canvas.disc(x, y, 22, 0x7A4420);
    }
    return canvas.png();
}

} // namespace zumbary

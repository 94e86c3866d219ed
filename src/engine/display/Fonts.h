// The game's font in its regular and bold faces: their measurements, and their letters as pictures.
// Letters are drawn on first use, at the size asked for, into a page of the GPU's memory that all text
// shares. A full page is let go and a new one begun; it lives on while some text still shows it.
#pragma once

#include "engine/Instance.h"
#include "engine/display/Painter.h"

#include <array>
#include <unordered_map>

namespace zumbary {

class Platform;

class Fonts final : public Instance<Fonts> {
public:
    // Of the font size: a line's height, and its baseline's depth.
    static constexpr double LINE_HEIGHT = 1.2;
    static constexpr double ASCENT = 0.94;
    static constexpr double MAX_PIXEL_SIZE = 200;

    struct Letter {
        char32_t code = 0;
        bool bold = false;
        double pixelSize = 0;
        double shift = 0;  // A fraction of a pixel to the right, which keeps the spacing even.
        bool glow = false; // The outline that lies behind the letter.
    };

    explicit Fonts(Platform& platform);
    ~Fonts();

    // Of the font size: how far the pen moves, and where the letter's ink lies from the pen.
    struct Metrics {
        double advance = 0;
        double inkLeft = 0;
        double inkWidth = 0;
    };

    double advance(char32_t code, bool bold) { return metrics(code, bold).advance; }
    const Metrics& metrics(char32_t code, bool bold);

    // In white, on `page`; its area is in pixels from the pen. Asking may begin a new page.
    Painter::Patch picture(const Letter& letter);
    const std::shared_ptr<GpuTexture>& page() const { return m_page; }

private:
    struct Library;
    struct Face;

    Face& face(bool bold);
    void beginPage();
    Rect store(const Bitmap& bitmap);

    Platform& m_platform;
    std::unique_ptr<Library> m_library;
    std::array<std::unique_ptr<Face>, 2> m_faces;
    std::unordered_map<std::uint64_t, Painter::Patch> m_pictures;
    std::shared_ptr<GpuTexture> m_page;
    int m_shelfX = 0;
    int m_shelfY = 0;
    int m_shelfHeight = 0;
};

} // namespace zumbary

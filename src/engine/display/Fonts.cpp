/*
 * Measures letters with FreeType and draws them into a square texture page that all of them share.
 * A request for a picture is answered from a map when it can be; otherwise the letter's outline is
 * loaded, shifted, thickened for a glow, rasterised and stored on a shelf of the page.
 * Measurements are kept apart, per face and independent of size, so they outlast a change of page.
 * A patch fits only the page that is current when `picture` returns.
 */
#include "engine/display/Fonts.h"

#include "platform/Platform.h"

#include <utility>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace zumbary {

namespace {

constexpr int PAGE_SIZE = 1024;
constexpr double GLOW_THICKNESS = 0.055; // Of the font size.
constexpr double MIN_GLOW_PIXELS = 1;

// FreeType counts lengths in 64ths of a pixel: 12.5 pixels become 800.
FT_Pos fixed(double pixels) {
    return std::lround(pixels * 64);
}

// With a clear border of one pixel, so that filtering never reaches a neighbour on the page.
Bitmap bordered(const FT_Bitmap& coverage) {
    const int width = static_cast<int>(coverage.width);
    const int height = static_cast<int>(coverage.rows);
    Bitmap bitmap{width + 2, height + 2};
    bitmap.pixels.resize(bitmap.width * bitmap.height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The pitch is the distance in bytes from one row to the next, which can differ from
            // the width.
            const std::uint8_t value = coverage.buffer[y * coverage.pitch + x];
            // Coverage in all four channels is white with its colour already multiplied by its
            // alpha.
            bitmap.pixels[(y + 1) * bitmap.width + x + 1] = {value, value, value, value};
        }
    }
    return bitmap;
}

} // namespace

struct Fonts::Library {
    Library() {
        if (FT_Init_FreeType(&handle))
            throw std::runtime_error("FreeType could not be started");
    }
    // Faces must be closed before their library, which holds because `m_faces` is declared after
    // `m_library` and so destroyed first.
    ~Library() { FT_Done_FreeType(handle); }

    FT_Library handle = nullptr;
};

struct Fonts::Face {
    Face(const Library& library, Platform& platform, const std::string& path)
        : file(platform.files().readPackaged(path)) {
        const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
        if (FT_New_Memory_Face(library.handle, bytes, static_cast<FT_Long>(file.size()), 0, &handle))
            throw std::runtime_error("The font " + path + " is broken");
    }
    ~Face() { FT_Done_Face(handle); }

    // A letter that the face lacks, as in a friend's name, shows as a question mark.
    bool load(char32_t code, FT_Int32 flags) const {
        return FT_Load_Char(handle, FT_Get_Char_Index(handle, code) ? code : U'?', flags) == 0;
    }

    // FreeType reads from these bytes without copying them, so they must stay in place until the
    // face is closed.
    std::string file;
    FT_Face handle = nullptr;
    std::unordered_map<char32_t, Metrics> metrics;
};

Fonts::Fonts(Platform& platform) : m_platform(platform), m_library(std::make_unique<Library>()) {
    // Making a page takes some milliseconds, which the first dialog should not have to spend.
    beginPage();
}

// Defined here because the owning pointers need the complete `Library` and `Face`.
Fonts::~Fonts() = default;

Fonts::Face& Fonts::face(bool bold) {
    auto& face = m_faces[bold ? 1 : 0];
    if (!face)
        face =
            std::make_unique<Face>(*m_library, m_platform, bold ? "assets/fonts/Bold.ttf" : "assets/fonts/Regular.ttf");
    return *face;
}

const Fonts::Metrics& Fonts::metrics(char32_t code, bool bold) {
    Face& font = face(bold);
    const auto [entry, isNew] = font.metrics.try_emplace(code);
    // Unscaled values come in font units: an advance of 500 in an em of 1000 gives 0.5. If loading
    // fails, the zeros stay in the map and it is not tried again.
    if (isNew && font.load(code, FT_LOAD_NO_SCALE)) {
        const double em = font.handle->units_per_EM;
        const FT_GlyphSlot glyph = font.handle->glyph;
        entry->second = {static_cast<double>(glyph->advance.x) / em,
                         static_cast<double>(glyph->metrics.horiBearingX) / em,
                         static_cast<double>(glyph->metrics.width) / em};
    }
    return entry->second;
}

Painter::Patch Fonts::picture(const Letter& letter) {
    const FT_Pos size = std::max<FT_Pos>(fixed(letter.pixelSize), 64);
    const FT_Pos shift = fixed(letter.shift);
    // The code starts at bit 32, the size at bit 10 and the shift at bit 2, above the two flags. A
    // shift from 0 to 1 pixel gives at most 64 and stays clear of the size; a negative one would
    // spill into the other fields.
    const std::uint64_t key =
        std::uint64_t{letter.code} << 32 | size << 10 | shift << 2 | (letter.bold ? 2 : 0) | (letter.glow ? 1 : 0);
    if (const auto known = m_pictures.find(key); known != m_pictures.end())
        return known->second;

    const Face& font = face(letter.bold);
    FT_GlyphSlot glyph = font.handle->glyph;
    // At 72 dots to the inch a point is a pixel. The steps below need an outline, so embedded
    // bitmaps are refused.
    if (FT_Set_Char_Size(font.handle, 0, size, 72, 72) ||
        !font.load(letter.code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return {};
    FT_Outline_Translate(&glyph->outline, shift, 0);
    if (letter.glow) {
        // Emboldening grows an outline upwards and to the right only.
        const FT_Pos thickness = fixed(std::max(letter.pixelSize * GLOW_THICKNESS, MIN_GLOW_PIXELS));
        // At 20 pixels the thickness is 70 units: the outline grows by 140 and moves back by 70,
        // so it spreads evenly around the letter.
        FT_Outline_Embolden(&glyph->outline, 2 * thickness);
        FT_Outline_Translate(&glyph->outline, -thickness, -thickness);
    }
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL))
        return {};

    const Bitmap bitmap = bordered(glyph->bitmap);
    // FreeType measures the top upwards from the baseline, while y runs downwards here. With left
    // 2 and top 14, the bordered picture starts at (1, -15).
    const Rect area{glyph->bitmap_left - 1.0, -glyph->bitmap_top - 1.0, 1.0 * bitmap.width, 1.0 * bitmap.height};
    const Painter::Patch patch{area, store(bitmap)};
    // Added only after `store`, which may begin a page and empty the map.
    m_pictures.emplace(key, patch);
    return patch;
}

void Fonts::beginPage() {
    m_page = m_platform.gpu().createTexture({PAGE_SIZE, PAGE_SIZE, std::vector<Rgba>(PAGE_SIZE * PAGE_SIZE)});
    // The known patches point into the old page and would show wrong letters on the new one.
    m_pictures.clear();
    m_shelfX = m_shelfY = m_shelfHeight = 0;
}

// Pictures stand side by side on shelves, each as high as its tallest.
Rect Fonts::store(const Bitmap& bitmap) {
    // At x 1000 a picture 30 wide would end at 1030, so it opens the next shelf. If that lacks the
    // height, a new page starts at its corner. A picture must itself be no larger than a page.
    if (m_shelfX + bitmap.width > PAGE_SIZE) {
        m_shelfX = 0;
        m_shelfY += std::exchange(m_shelfHeight, 0);
    }
    if (m_shelfY + bitmap.height > PAGE_SIZE)
        beginPage();

    m_page->update(m_shelfX, m_shelfY, bitmap);
    constexpr double PIXEL = 1.0 / PAGE_SIZE;
    const Rect uv{m_shelfX * PIXEL, m_shelfY * PIXEL, bitmap.width * PIXEL, bitmap.height * PIXEL};
    m_shelfX += bitmap.width;
    m_shelfHeight = std::max(m_shelfHeight, bitmap.height);
    return uv;
}

} // namespace zumbary

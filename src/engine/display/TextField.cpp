/*
 * Draws text by way of two caches, both built on demand: the layout places the letters in the box,
 * and the raster holds them as patches of the font's pages at one scale. A new text, format or box
 * size drops both through relayOut. A new colour keeps them, because colour is applied only as the
 * runs are drawn.
 */
#include "engine/display/TextField.h"

#include "engine/display/Fonts.h"
#include "engine/display/TextLayout.h"

namespace zumbary {

namespace {

constexpr double MIN_SCALE = 0.25;

// Text that is being scaled would fill the font's page with a new size on every frame. It is drawn
// from the next larger of a few sizes, among which are the whole and the half.
double stepScale(double scale) {
    // The steps are half powers of two, rounded up: 1.2 gives about 1.41. The 0.1 lets a scale
    // just above a step stay on it, so 1.03 gives 1.
    return std::exp2(std::ceil(2 * std::log2(std::max(scale, MIN_SCALE)) - 0.1) / 2);
}

} // namespace

// The letters as pictures, in real pixels.
struct TextField::Raster {
    struct Run {
        std::shared_ptr<GpuTexture> page;
        bool glow = false;
        std::vector<Painter::Patch> patches;
    };

    double scale = 0;
    std::vector<Run> runs;
};

TextField::TextField(double width, double height, std::string_view text, const TextFormat& format)
    : m_box{0, 0, width, height}, m_text(text), m_format(format) {}

TextField::~TextField() = default;

void TextField::setText(std::string_view text) {
    if (m_text == text)
        return;
    m_text = text;
    relayOut();
}

void TextField::setFormat(const TextFormat& format) {
    m_format = format;
    relayOut();
}

void TextField::setColour(Colour colour) {
    m_format.colour = colour;
    changed();
}

void TextField::setWidth(double width) {
    m_box.width = width;
    relayOut();
}

void TextField::setHeight(double height) {
    m_box.height = height;
    relayOut();
}

Rect TextField::textBounds() const {
    return layout().bounds;
}

void TextField::relayOut() {
    m_layout.reset();
    m_raster.reset();
    changed();
}

const TextLayout& TextField::layout() const {
    if (!m_layout)
        m_layout = std::make_unique<TextLayout>(m_text, m_format, m_box);
    return *m_layout;
}

void TextField::rasterise(double scale) {
    Fonts& fonts = Fonts::get();
    m_raster = std::make_unique<Raster>(Raster{scale});
    auto& runs = m_raster->runs;
    // The glow goes first, so that no letter is covered by its neighbour's glow.
    for (const bool glow : {true, false}) {
        if (glow && !m_format.glow)
            continue;
        for (const auto& [code, pen] : layout().letters) {
            // Snapped to half pixels: 10.3 becomes 10.5, drawn as the picture for offset 0.5 and
            // moved by 10. So a letter needs at most two pictures for each size and style.
            const double x = std::round(pen.x * scale * 2) / 2;
            Painter::Patch patch = fonts.picture({code, m_format.bold, layout().size * scale, x - std::floor(x), glow});
            patch.area.x += std::floor(x);
            patch.area.y += std::round(pen.y * scale);
            if (runs.empty() || runs.back().page != fonts.page() || runs.back().glow != glow)
                runs.push_back({fonts.page(), glow});
            runs.back().patches.push_back(patch);
        }
    }
}

void TextField::draw(Painter& painter, const DrawState& state) {
    const Matrix& matrix = state.matrix;
    const double pixels = painter.pixelScale();
    const double magnification = std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
    // The cap keeps the laid out font size times the scale within the largest size allowed; beyond
    // it the pictures are enlarged by the matrix.
    const double scale = std::min(stepScale(magnification) * pixels, Fonts::MAX_PIXEL_SIZE / layout().size);
    if (!m_raster || m_raster->scale != scale)
        rasterise(scale);

    DrawState inPixels = state;
    inPixels.opaque = false;
    // The patches are in real pixels, so this brings them back to the field's units.
    inPixels.matrix = matrix * Matrix{.a = 1 / scale, .d = 1 / scale};
    // At its own size, text is sharpest on whole pixels.
    if (matrix.b == 0 && std::abs(magnification * pixels - scale) < 1e-6) {
        // With 2 pixels to a unit, 10.3 is 20.6 pixels, which rounds to 21 and gives 10.5.
        inPixels.matrix.tx = std::round(matrix.tx * pixels) / pixels;
        inPixels.matrix.ty = std::round(matrix.ty * pixels) / pixels;
    }
    for (const Raster::Run& run : m_raster->runs)
        painter.draw(run.page, run.patches, run.glow ? m_format.glow.value_or(0) : m_format.colour, inPixels);
}

} // namespace zumbary

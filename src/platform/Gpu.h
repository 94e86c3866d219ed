// Draws textured triangles. All colour is premultiplied by alpha, in bitmaps and vertices alike, so
// that filtering leaves no dark fringes. Positions are in stage pixels on the screen and in texture
// pixels on a target; the backend fits the stage into its window.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace zumbary {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend constexpr bool operator==(const Rgba&, const Rgba&) = default;
};

// Rows from top to bottom, without padding.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

struct Vertex {
    float x = 0;
    float y = 0;
    Rgba colour;
    float u = 0;
    float v = 0;
};

// A picture in the GPU's memory, sampled with linear filtering. It must not outlive its Gpu. Its version
// goes up whenever its pixels change, so that a picture drawn from it can tell that it is out of date.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    // Replaces the pixels of the patch's size whose top left corner is at (x, y).
    void update(int x, int y, const Bitmap& patch) {
        write(x, y, patch);
        ++m_version;
    }
    std::uint64_t version() const { return m_version; }

protected:
    virtual void write(int x, int y, const Bitmap& patch) = 0;

private:
    friend class Gpu;

    std::uint64_t m_version = 0;
};

enum class Blend { Normal, Opaque };

class Gpu {
public:
    virtual ~Gpu() = default;

    virtual std::shared_ptr<GpuTexture> createTexture(const Bitmap& bitmap) = 0;
    // A texture that can be drawn into.
    virtual std::shared_ptr<GpuTexture> createTarget(int width, int height) = 0;

    // Real pixels to a stage pixel, as the window is now.
    virtual double pixelScale() const = 0;

    // Starts a picture: on a target, cleared to transparent, or with none on the screen, cleared to black.
    void begin(GpuTexture* target) {
        if (target)
            ++target->m_version;
        start(target);
    }
    // With no texture the triangles have their vertices' colour.
    virtual void draw(GpuTexture* texture, Blend blend, std::span<const Vertex> vertices,
                      std::span<const int> indices) = 0;

protected:
    virtual void start(GpuTexture* target) = 0;
};

} // namespace zumbary

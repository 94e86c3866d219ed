/*
 * A texture here is a view onto a shared GPU texture: a rectangle in pixels, the same in fractions
 * of the whole, and a scale. Regions share the GPU texture and keep it in memory, while render
 * draws an object into a new one.
 */
#include "engine/display/Texture.h"

#include "engine/Engine.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Painter.h"
#include "platform/Platform.h"

namespace zumbary {

Texture::Texture(const Bitmap& bitmap, double scale, std::string name)
    : Texture(Engine::get().platform().gpu().createTexture(bitmap), scale, std::move(name)) {}

Texture::Texture(std::shared_ptr<GpuTexture> gpu, double scale, std::string name)
    : m_gpu(std::move(gpu)),
      m_pixels{0, 0, static_cast<double>(m_gpu->width()), static_cast<double>(m_gpu->height())},
      m_uv{0, 0, 1, 1},
      m_scale(scale),
      m_name(std::move(name)) {}

Texture Texture::render(DisplayObject& object, double width, double height) {
    Gpu& gpu = Engine::get().platform().gpu();
    // A whole number of pixels to a unit keeps the snapshot's edges on pixel boundaries.
    const double scale = std::ceil(gpu.pixelScale());
    const Rect pixels{0, 0, width * scale, height * scale};
    // At scale 2, a width of 10.3 needs 20.6 pixels: the target gets 21, and the region returned
    // at the end covers just 20.6. An empty size still gets one pixel.
    const auto whole = [](double size) { return std::max(1, static_cast<int>(std::ceil(size))); };
    const auto target = gpu.createTarget(whole(pixels.width), whole(pixels.height));

    Painter painter;
    painter.begin(pixels, 1);
    object.render(painter, {.matrix = {.a = scale, .d = scale}, .clip = pixels});
    painter.flush(gpu, target.get());
    return Texture(target, scale).region(pixels);
}

Texture Texture::region(const Rect& pixels, std::string name) const {
    Texture part(m_gpu, m_scale, std::move(name));
    // The new part first covers the whole GPU texture, which gives the size to divide by. Offsets
    // add up: a region at 10 within one at 100 starts at 110.
    const Rect whole = part.m_pixels;
    part.m_pixels = {m_pixels.x + pixels.x, m_pixels.y + pixels.y, pixels.width, pixels.height};
    part.m_uv = {part.m_pixels.x / whole.width, part.m_pixels.y / whole.height, pixels.width / whole.width,
                 pixels.height / whole.height};
    return part;
}

} // namespace zumbary

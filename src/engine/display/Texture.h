// A rectangle of a GPU texture, and how large it is on the stage. It is a cheap value; the GPU texture
// lives for as long as any Texture refers to it.
#pragma once

#include "platform/Geometry.h"
#include "platform/Gpu.h"

#include <string>

namespace zumbary {

class DisplayObject;

class Texture final {
public:
    // Shows nothing and has no size.
    Texture() = default;
    // `scale` is the number of texture pixels to a stage unit.
    explicit Texture(const Bitmap& bitmap, double scale = 1, std::string name = {});
    Texture(std::shared_ptr<GpuTexture> gpu, double scale, std::string name = {});

    // A snapshot of the object as it lies in its parent's space, from (0, 0) to (width, height).
    static Texture render(DisplayObject& object, double width, double height);

    // A part of this texture, given in its pixels.
    Texture region(const Rect& pixels, std::string name = {}) const;

    explicit operator bool() const { return m_gpu != nullptr; }
    // In stage units.
    double width() const { return m_pixels.width / m_scale; }
    double height() const { return m_pixels.height / m_scale; }
    double scale() const { return m_scale; }
    const std::string& name() const { return m_name; }

    const std::shared_ptr<GpuTexture>& gpu() const { return m_gpu; }
    // Its place in the GPU texture, from 0 to 1.
    const Rect& uv() const { return m_uv; }

private:
    std::shared_ptr<GpuTexture> m_gpu;
    Rect m_pixels;
    Rect m_uv;
    double m_scale = 1;
    std::string m_name;
};

} // namespace zumbary

// A GPU that does no work until a picture is wanted. A texture only remembers what it is made of: a
// file's bytes, a bitmap, or what was drawn into it. The first `capture` starts real OpenGL off screen,
// and each makes real just the textures that it draws. Outside a capture, drawing on the screen is dropped.
#pragma once

#include "platform/Gpu.h"
#include "platform/Picture.h"

#include <functional>
#include <string>

namespace zumbary {

class SdlGpu;

class DeferredGpu final : public Gpu {
public:
    DeferredGpu(int stageWidth, int stageHeight);
    ~DeferredGpu() override;

    std::shared_ptr<GpuTexture> createTexture(const Bitmap& bitmap) override;
    std::shared_ptr<GpuTexture> createTarget(int width, int height) override;
    double pixelScale() const override { return m_pixelScale; }
    void draw(GpuTexture* texture, Blend blend, std::span<const Vertex> vertices,
              std::span<const int> indices) override;

    // Checks the file's header only.
    std::unique_ptr<Picture> deferPicture(std::string bytes);
    // As if the window were this many times the size of the stage. Only before the first capture.
    void setPixelScale(double scale) { m_pixelScale = scale; }
    // The screen as `paint` leaves it.
    Bitmap capture(const std::function<void()>& paint);
    int liveTextures() const { return m_liveTextures; }

protected:
    void start(GpuTexture* target) override;

private:
    struct Batch;
    struct Content;
    struct Screen;
    class DeferredPicture;
    class DeferredTexture;

    SdlGpu& real();
    GpuTexture& realise(Content& content);
    void replay(const std::vector<Batch>& batches, GpuTexture* target);

    int m_stageWidth;
    int m_stageHeight;
    double m_pixelScale = 1;
    int m_liveTextures = 0;
    std::unique_ptr<Screen> m_screen;
    std::shared_ptr<Content> m_capture; // The screen's content, during a capture.
    std::weak_ptr<Content> m_drawingInto;
};

} // namespace zumbary

// The GPU through SDL's renderer. The stage is drawn as large as fits the window, in its middle, with
// black bars around it.
#pragma once

#include "desktop/Sdl.h"
#include "platform/Geometry.h"
#include "platform/Gpu.h"

namespace zumbary {

class SdlGpu final : public Gpu {
public:
    SdlGpu(SDL_Window& window, int stageWidth, int stageHeight, bool vsync);

    std::shared_ptr<GpuTexture> createTexture(const Bitmap& bitmap) override;
    std::shared_ptr<GpuTexture> createTarget(int width, int height) override;
    double pixelScale() const override { return m_picture.w / m_stage.width; }
    void draw(GpuTexture* texture, Blend blend, std::span<const Vertex> vertices,
              std::span<const int> indices) override;

    // To be called when the window's size has changed.
    void fitToWindow();
    const Rect& stage() const { return m_stage; }
    // From a place in the window, given as shares of its width and height, to stage pixels.
    Point toStage(Point shares) const;

    // What has been drawn on the screen since `begin`, without the bars. Call it before `present`.
    Bitmap readPixels();
    void present();
    SDL_Renderer& renderer() { return *m_renderer; }

protected:
    void start(GpuTexture* target) override;

private:
    SDL_Window& m_window;
    SdlOwned<SDL_Renderer, SDL_DestroyRenderer> m_renderer;
    SDL_BlendMode m_premultiplied;
    Rect m_stage;
    SDL_Point m_output{};
    SDL_Rect m_picture{};
};

} // namespace zumbary

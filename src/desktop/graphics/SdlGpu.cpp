/*
 * Draws triangles through an SDL renderer, onto the window or into a texture. `start` chooses and
 * clears the target, `draw` adds to it, and `present` shows the window's picture. The place of the
 * stage in the window is worked out by `fitToWindow` and shared by drawing, by reading pixels back
 * and by turning window places into stage places, so these agree only if it runs after each change
 * of size. The functions at the end are for builds with the address sanitizer alone.
 */
#include "desktop/graphics/SdlGpu.h"

#include <cmath>

namespace zumbary {

namespace {

constexpr int BYTES_PER_PIXEL = sizeof(Rgba);

class SdlTexture final : public GpuTexture {
public:
    SdlTexture(SDL_Renderer& renderer, SDL_TextureAccess access, int width, int height)
        : m_texture(checked(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, access, width, height),
                            "cannot make a texture")),
          m_width(width),
          m_height(height) {
        SDL_SetTextureScaleMode(m_texture.get(), SDL_ScaleModeLinear);
    }

    int width() const override { return m_width; }
    int height() const override { return m_height; }

    void write(int x, int y, const Bitmap& patch) override {
        const SDL_Rect area{x, y, patch.width, patch.height};
        SDL_UpdateTexture(m_texture.get(), &area, patch.pixels.data(), patch.width * BYTES_PER_PIXEL);
    }

    // Null stays null, which SDL takes as the window when choosing a target and as plain colour
    // when drawing. The cast relies on both `create` methods making this class.
    static SDL_Texture* of(GpuTexture* texture) {
        return texture ? static_cast<SdlTexture*>(texture)->m_texture.get() : nullptr;
    }

private:
    SdlOwned<SDL_Texture, SDL_DestroyTexture> m_texture;
    int m_width;
    int m_height;
};

// Not SDL's software renderer, which cannot blend premultiplied colour.
SDL_Renderer* createRenderer(SDL_Window& window, bool vsync) {
    // SDL reads this hint while it creates a renderer, so it has to be set first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    // If no renderer with vsync can be had, one without it will do; only when that fails too is it
    // an error.
    SDL_Renderer* renderer = vsync ? SDL_CreateRenderer(&window, -1, flags | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    return renderer ? renderer : checked(SDL_CreateRenderer(&window, -1, flags), "cannot start OpenGL");
}

} // namespace

// The blend adds the source to what is left of the destination after the source's alpha. A
// half-covering white, 128 in all four channels, over a grey of 200 gives 128 + 200 * 127 / 255,
// about 228.
SdlGpu::SdlGpu(SDL_Window& window, int stageWidth, int stageHeight, bool vsync)
    : m_window(window),
      m_renderer(createRenderer(window, vsync)),
      m_premultiplied(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                 SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                 SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)),
      m_stage{0, 0, double(stageWidth), double(stageHeight)} {
    fitToWindow();
}

std::shared_ptr<GpuTexture> SdlGpu::createTexture(const Bitmap& bitmap) {
    auto texture = std::make_shared<SdlTexture>(*m_renderer, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    texture->update(0, 0, bitmap);
    return texture;
}

std::shared_ptr<GpuTexture> SdlGpu::createTarget(int width, int height) {
    return std::make_shared<SdlTexture>(*m_renderer, SDL_TEXTUREACCESS_TARGET, width, height);
}

// A null target is the window. A texture is drawn in its own pixels, but the window in stage
// pixels: with a stage 800 wide shown 1200 wide, the scale is 1.5 and x = 400 lands 600 pixels
// from the picture's left edge.
void SdlGpu::start(GpuTexture* target) {
    SDL_Renderer* renderer = m_renderer.get();
    SDL_SetRenderTarget(renderer, SdlTexture::of(target));
    // SDL scales a viewport by the scale in force, so that must be 1 for a viewport in whole pixels.
    SDL_RenderSetScale(renderer, 1, 1);
    SDL_RenderSetViewport(renderer, target ? nullptr : &m_picture);
    if (!target)
        SDL_RenderSetScale(renderer, float(m_picture.w / m_stage.width), float(m_picture.h / m_stage.height));
    // A texture starts out transparent and the window black. Clearing ignores the viewport, so it
    // blackens the bars as well.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, target ? 0 : 255);
    SDL_RenderClear(renderer);
}

void SdlGpu::draw(GpuTexture* texture, Blend blend, std::span<const Vertex> vertices, std::span<const int> indices) {
    // Past this point there must be at least one vertex, as the first one's address is taken.
    if (indices.empty())
        return;
    const SDL_BlendMode mode = blend == Blend::Opaque ? SDL_BLENDMODE_NONE : m_premultiplied;
    SDL_Texture* picture = SdlTexture::of(texture);
    // SDL takes the blend mode from the texture if there is one, and otherwise from the renderer.
    // It is set for each draw, since one texture may be drawn in both ways.
    if (picture)
        SDL_SetTextureBlendMode(picture, mode);
    else
        SDL_SetRenderDrawBlendMode(m_renderer.get(), mode);

    static_assert(sizeof(Rgba) == sizeof(SDL_Color));
    constexpr int STRIDE = sizeof(Vertex);
    const Vertex& first = vertices.front();
    // Position, colour and texture place are read from the same array of vertices, each starting
    // at its own field and advancing by a whole vertex.
    SDL_RenderGeometryRaw(m_renderer.get(), picture, &first.x, STRIDE,
                          reinterpret_cast<const SDL_Color*>(&first.colour), STRIDE, &first.u, STRIDE,
                          static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
}

// A stage of 800 by 600 in a window of 1600 by 900 pixels gets the smaller scale, 1.5. It becomes
// 1200 by 900, with bars of 200 pixels left and right.
void SdlGpu::fitToWindow() {
    SDL_GetWindowSizeInPixels(&m_window, &m_output.x, &m_output.y);
    const double scale = std::min(m_output.x / m_stage.width, m_output.y / m_stage.height);
    // At least one pixel, because `toStage` divides by these sides.
    const int width = std::max(1, static_cast<int>(std::lround(m_stage.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(m_stage.height * scale)));
    m_picture = {(m_output.x - width) / 2, (m_output.y - height) / 2, width, height};
}

// In that same window the shares 0.5 and 0.5 give (800 - 200) * 800 / 1200 = 400 and 300, the
// middle of the stage. A place on a bar is not clamped: the left edge gives about -133.
Point SdlGpu::toStage(Point shares) const {
    return {(shares.x * m_output.x - m_picture.x) * m_stage.width / m_picture.w,
            (shares.y * m_output.y - m_picture.y) * m_stage.height / m_picture.h};
}

Bitmap SdlGpu::readPixels() {
    Bitmap bitmap{m_picture.w, m_picture.h, std::vector<Rgba>(std::size_t(m_picture.w) * m_picture.h)};
    if (SDL_RenderReadPixels(m_renderer.get(), &m_picture, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             bitmap.width * BYTES_PER_PIXEL) != 0)
        failSdl("cannot read the screen");
    // Whatever the window's own alpha channel holds, the player sees an opaque picture.
    for (Rgba& pixel : bitmap.pixels)
        pixel.a = 255;
    return bitmap;
}

void SdlGpu::present() {
    SDL_RenderPresent(m_renderer.get());
}

} // namespace zumbary

#ifdef __SANITIZE_ADDRESS__
// Mesa leaks a little each time it starts. The leak checker can be told to overlook that only by the
// library's name, which it knows only while the library is loaded; so under it nothing is unloaded.
extern "C" int dlclose(void*) {
    // Reports success while leaving the library loaded.
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\n";
}

// Keeps the list of suppressions that matched from being printed at exit.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The sanitizer of g++ 12 misreads the thread-local storage of such libraries, and then crashes at exit.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

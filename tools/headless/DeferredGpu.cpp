/*
 * Records textures and drawing as plain data and turns them into OpenGL work only when a capture,
 * or a write to a texture without a bitmap, needs it. Starting a picture gives its target fresh
 * content, and each draw appends a batch there that shares the content of its source. A capture
 * records the screen in the same way and then replays it: sources are made real first, through as
 * many levels of targets as there are, and then the batches are drawn. What has been made real is
 * kept for later captures.
 */
#include "headless/DeferredGpu.h"

#include "desktop/graphics/PictureFile.h"
#include "desktop/graphics/SdlGpu.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zumbary {

// Holds copies of the vertices and indices, as the caller's spans need not outlive the draw.
// Sharing the source's content keeps it alive after its texture is gone. The texture is null for a
// draw without one.
struct DeferredGpu::Batch {
    std::shared_ptr<Content> texture;
    Blend blend;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

// Made of a file, of a bitmap or else of batches.
struct DeferredGpu::Content {
    PictureSize size;
    std::string file;
    Bitmap bitmap;
    std::vector<Batch> batches;
    // Null until first needed, then reused.
    std::shared_ptr<GpuTexture> real;
};

struct DeferredGpu::Screen {
    Screen(int stageWidth, int stageHeight, double scale)
        : window(checked(SDL_CreateWindow("", 0, 0, int(std::lround(stageWidth * scale)),
                                          int(std::lround(stageHeight * scale)), SDL_WINDOW_OPENGL),
                         "cannot draw off screen")),
          gpu(*window, stageWidth, stageHeight, false) {}

    // Declared first, so that video is up before the window is made and shut down after it is
    // gone.
    SdlSubsystem video{SDL_INIT_VIDEO, "cannot draw off screen"};
    SdlOwned<SDL_Window, SDL_DestroyWindow> window;
    SdlGpu gpu;
};

class DeferredGpu::DeferredTexture final : public GpuTexture {
public:
    DeferredTexture(DeferredGpu& gpu, Content made) : content(std::make_shared<Content>(std::move(made))), m_gpu(gpu) {
        ++m_gpu.m_liveTextures;
    }
    ~DeferredTexture() override { --m_gpu.m_liveTextures; }

    int width() const override { return content->size.width; }
    int height() const override { return content->size.height; }

    void write(int x, int y, const Bitmap& patch) override {
        // Files and targets have no pixels here to change, so they are made real at once, which
        // may start OpenGL.
        if (content->bitmap.pixels.empty())
            return m_gpu.realise(*content).update(x, y, patch);
        // A batch that waits to be drawn must keep the pixels that it was given.
        if (content.use_count() > 1)
            content = std::make_shared<Content>(Content{.size = content->size, .bitmap = content->bitmap});
        // The patch must fit inside the bitmap, as nothing is clipped. In a bitmap 8 wide, row 1
        // of a patch at (3, 1) starts at pixel (1 + 1) * 8 + 3 = 19.
        for (int row = 0; row < patch.height; ++row)
            std::copy_n(patch.pixels.begin() + row * patch.width, patch.width,
                        content->bitmap.pixels.begin() + (y + row) * width() + x);
        if (content->real)
            content->real->update(x, y, patch);
    }

    std::shared_ptr<Content> content;

private:
    DeferredGpu& m_gpu;
};

class DeferredGpu::DeferredPicture final : public Picture {
public:
    // Braced initialisers run in order, so the bytes are measured before they are moved away.
    DeferredPicture(DeferredGpu& gpu, std::string bytes)
        : m_gpu(gpu), m_content{.size = measurePicture(bytes), .file = std::move(bytes)} {}

    // Moves the content out, so a picture can be uploaded only once.
    std::shared_ptr<GpuTexture> upload() override {
        return std::make_shared<DeferredTexture>(m_gpu, std::move(m_content));
    }

private:
    DeferredGpu& m_gpu;
    Content m_content;
};

DeferredGpu::DeferredGpu(int stageWidth, int stageHeight) : m_stageWidth(stageWidth), m_stageHeight(stageHeight) {}

DeferredGpu::~DeferredGpu() = default;

std::shared_ptr<GpuTexture> DeferredGpu::createTexture(const Bitmap& bitmap) {
    return std::make_shared<DeferredTexture>(*this, Content{.size = {bitmap.width, bitmap.height}, .bitmap = bitmap});
}

std::shared_ptr<GpuTexture> DeferredGpu::createTarget(int width, int height) {
    return std::make_shared<DeferredTexture>(*this, Content{.size = {width, height}});
}

std::unique_ptr<Picture> DeferredGpu::deferPicture(std::string bytes) {
    return std::make_unique<DeferredPicture>(*this, std::move(bytes));
}

// Content is replaced, not cleared, because batches recorded earlier may still share the old
// picture. Outside a capture `m_capture` is null, so there is nothing to draw into.
void DeferredGpu::start(GpuTexture* target) {
    std::shared_ptr<Content>& content = target ? static_cast<DeferredTexture*>(target)->content : m_capture;
    if (content)
        content = std::make_shared<Content>(Content{.size = content->size});
    m_drawingInto = content;
}

void DeferredGpu::draw(GpuTexture* texture, Blend blend, std::span<const Vertex> vertices,
                       std::span<const int> indices) {
    // The weak pointer is empty outside a capture or once the target is gone, and the draw is then
    // dropped.
    if (const auto content = m_drawingInto.lock())
        content->batches.push_back({texture ? static_cast<DeferredTexture*>(texture)->content : nullptr,
                                    blend,
                                    {vertices.begin(), vertices.end()},
                                    {indices.begin(), indices.end()}});
}

Bitmap DeferredGpu::capture(const std::function<void()>& paint) {
    // Its presence is what makes `start` record the screen. It is taken away again before the
    // replay, but the temporary keeps the batches alive until that is done.
    m_capture = std::make_shared<Content>();
    paint();
    replay(std::exchange(m_capture, nullptr)->batches, nullptr);
    return real().readPixels();
}

SdlGpu& DeferredGpu::real() {
    if (!m_screen) {
        // SDL reads the hints when video starts, so they must be set before the screen is made.
        // The override beats the environment, and the second hint leaves interrupts to the
        // program.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_screen = std::make_unique<Screen>(m_stageWidth, m_stageHeight, m_pixelScale);
    }
    return m_screen->gpu;
}

GpuTexture& DeferredGpu::realise(Content& content) {
    if (content.real)
        return *content.real;
    if (!content.file.empty()) {
        content.real = real().createTexture(decodeBitmap(content.file));
    } else if (!content.bitmap.pixels.empty()) {
        content.real = real().createTexture(content.bitmap);
    } else {
        content.real = real().createTarget(content.size.width, content.size.height);
        // Taken out of the content, so that the batches and their hold on the sources go once they
        // are drawn.
        replay(std::exchange(content.batches, {}), content.real.get());
    }
    return *content.real;
}

// All sources are made real first, since making a target real is itself a picture begun and drawn.
void DeferredGpu::replay(const std::vector<Batch>& batches, GpuTexture* target) {
    // If the screen shows a target that shows a bitmap, the bitmap is made real, then the target
    // is drawn, and only then does the screen begin. A source that occurs twice is made once.
    for (const Batch& batch : batches)
        if (batch.texture)
            realise(*batch.texture);
    real().begin(target);
    for (const Batch& batch : batches)
        real().draw(batch.texture ? batch.texture->real.get() : nullptr, batch.blend, batch.vertices, batch.indices);
}

} // namespace zumbary

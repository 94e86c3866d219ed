#include "playtest/bench/TimedGame.h"

#include "headless/HeadlessPlatform.h"
#include "playtest/bench/Bench.h"
#include "ui/LoadingBanner.h"

namespace zumbary {

namespace {

// Passes a picture on, and can draw it again for as long as the stage is left alone.
class RepeatingGpu final : public Gpu {
public:
    explicit RepeatingGpu(Gpu& gpu) : m_gpu(gpu) {}

    std::shared_ptr<GpuTexture> createTexture(const Bitmap& bitmap) override { return m_gpu.createTexture(bitmap); }
    std::shared_ptr<GpuTexture> createTarget(int width, int height) override {
        return m_gpu.createTarget(width, height);
    }
    double pixelScale() const override { return m_gpu.pixelScale(); }
    void begin(GpuTexture* target) override { m_gpu.begin(target); }
    void draw(GpuTexture* texture, Blend blend, std::span<const Vertex> vertices,
              std::span<const int> indices) override {
        m_calls.push_back({texture, blend, vertices, indices});
        m_gpu.draw(texture, blend, vertices, indices);
    }

    void repeat() {
        m_gpu.begin(nullptr);
        for (const Call& call : m_calls)
            m_gpu.draw(call.texture, call.blend, call.vertices, call.indices);
    }

private:
    struct Call {
        GpuTexture* texture;
        Blend blend;
        std::span<const Vertex> vertices;
        std::span<const int> indices;
    };

    Gpu& m_gpu;
    std::vector<Call> m_calls;
};

double millisecondsFor(clockid_t clock, const std::function<void()>& work) {
    const double start = millisecondsOn(clock);
    work();
    return millisecondsOn(clock) - start;
}

} // namespace

TimedGame::TimedGame(const GameOptions& options) : m_platform(options), m_app(m_platform, {.seed = 1}) {
    SDL_RenderSetVSync(&m_platform.gpu().renderer(), 0);
}

void TimedGame::step() {
    SdlGpu& screen = m_platform.gpu();
    RepeatingGpu gpu(screen);
    timeOwnWork([&] {
        engine().advance(HeadlessPlatform::FRAME_SECONDS);
        stage().paint(gpu);
    });
    Frame frame = std::exchange(m_frame, {});
    frame.whole = frame.ownWorkWall + millisecondsFor(CLOCK_MONOTONIC, [&] { screen.present(); });
    frame.drawCalls = stage().drawCalls();
    if (m_comparing) {
        frame.direct = millisecondsFor(CLOCK_MONOTONIC, [&] {
            gpu.repeat();
            screen.present();
        });
    }
    if (!LoadingBanner::get().visible())
        m_frames.push_back(frame);
}

void TimedGame::touch(TouchPhase phase, Point position, int finger) {
    timeOwnWork([&] { Driver::touch(phase, position, finger); });
}

void TimedGame::timeOwnWork(const std::function<void()>& work) {
    m_frame.ownWorkWall +=
        millisecondsFor(CLOCK_MONOTONIC, [&] { m_frame.ownWork += millisecondsFor(CLOCK_THREAD_CPUTIME_ID, work); });
}

} // namespace zumbary

/*
 * Runs the game frame by frame and splits the time of each into the game's own work and the
 * drawing by SDL. `step` paints into a `RepeatingGpu`, which only notes the draw calls, and then
 * shows them on the real one. Touches between two steps are timed as well and count towards the
 * frame that follows.
 */
#include "playtest/bench/TimedGame.h"

#include "headless/HeadlessPlatform.h"
#include "playtest/bench/Bench.h"
#include "ui/LoadingBanner.h"

namespace zumbary {

namespace {

// Holds a picture back, and can then show it any number of times, for as long as the stage is left alone.
class RepeatingGpu final : public Gpu {
public:
    explicit RepeatingGpu(SdlGpu& gpu) : m_gpu(gpu) {}

    std::shared_ptr<GpuTexture> createTexture(const Bitmap& bitmap) override { return m_gpu.createTexture(bitmap); }
    std::shared_ptr<GpuTexture> createTarget(int width, int height) override {
        return m_gpu.createTarget(width, height);
    }
    double pixelScale() const override { return m_gpu.pixelScale(); }
    // Keeps views of the vertices and indices, not copies, so `show` must run before the stage
    // changes them.
    void draw(GpuTexture* texture, Blend blend, std::span<const Vertex> vertices,
              std::span<const int> indices) override {
        m_calls.push_back({texture, blend, vertices, indices});
    }

    void show() {
        m_gpu.begin(nullptr);
        for (const Call& call : m_calls)
            m_gpu.draw(call.texture, call.blend, call.vertices, call.indices);
        m_gpu.present();
    }

protected:
    // A new picture drops the calls of the last one.
    void start(GpuTexture*) override { m_calls.clear(); }

private:
    struct Call {
        GpuTexture* texture;
        Blend blend;
        std::span<const Vertex> vertices;
        std::span<const int> indices;
    };

    SdlGpu& m_gpu;
    std::vector<Call> m_calls;
};

double millisecondsFor(clockid_t clock, const std::function<void()>& work) {
    const double start = millisecondsOn(clock);
    work();
    return millisecondsOn(clock) - start;
}

} // namespace

// The fixed seed gives each run the same game.
TimedGame::TimedGame(const GameOptions& options) : m_platform(options), m_app(m_platform, {.seed = 1}) {
    // Without this, presenting could wait for the display and the wait would count as drawing.
    SDL_RenderSetVSync(&m_platform.gpu().renderer(), 0);
}

void TimedGame::step() {
    RepeatingGpu gpu(m_platform.gpu());
    // Even a picture that the game would not draw again is drawn, so that the figures are of drawing.
    timeOwnWork([&] {
        engine().advance(HeadlessPlatform::FRAME_SECONDS);
        stage().paint(gpu, Redraw::Always);
    });
    // Takes the time gathered since the last step, touches included, and starts the next frame
    // from zero.
    Frame frame = std::exchange(m_frame, {});
    // 3 ms of own work and 2 ms of showing make a whole of 5 ms.
    frame.whole = frame.ownWorkWall + millisecondsFor(CLOCK_MONOTONIC, [&] { gpu.show(); });
    frame.drawCalls = stage().drawCalls();
    // Shows the same calls once more, which gives the cost of the drawing without any work by the
    // game.
    if (m_comparing)
        frame.direct = millisecondsFor(CLOCK_MONOTONIC, [&] { gpu.show(); });
    // Frames behind the loading banner are played but not recorded.
    if (!LoadingBanner::get().visible())
        m_frames.push_back(frame);
}

void TimedGame::touch(TouchPhase phase, Point position, int finger) {
    timeOwnWork([&] { Driver::touch(phase, position, finger); });
}

void TimedGame::timeOwnWork(const std::function<void()>& work) {
    // The work runs once, inside both clocks. The sums grow, as several touches can come before
    // one step.
    m_frame.ownWorkWall +=
        millisecondsFor(CLOCK_MONOTONIC, [&] { m_frame.ownWork += millisecondsFor(CLOCK_THREAD_CPUTIME_ID, work); });
}

} // namespace zumbary

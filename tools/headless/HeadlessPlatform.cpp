#include "headless/HeadlessPlatform.h"

#include "engine/Engine.h"
#include "engine/display/Stage.h"

#include <ostream>

namespace zumbary {

namespace {

// How long the clock waits for an answer. The first figure is ample on a busy machine; each stall
// halves it, so that a server that stalls again and again costs little real time.
constexpr std::chrono::milliseconds FIRST_PATIENCE{1000};
constexpr std::chrono::milliseconds LEAST_PATIENCE{120};

} // namespace

HeadlessPlatform::HeadlessPlatform(const GameOptions& options)
    : DesktopPlatform(options, DiskFiles::Sync::None),
      m_gpu(device().screenWidth, device().screenHeight),
      m_patience(FIRST_PATIENCE) {}

void HeadlessPlatform::runInBackground(std::function<void()> work, std::function<void()> done) {
    m_jobs.push_back(std::move(work));
    m_jobs.push_back(std::move(done));
}

void HeadlessPlatform::poll() {
    for (const auto& job : std::exchange(m_jobs, {}))
        job();
    if (!m_http.awaitNewRequests(m_patience))
        m_patience = std::max(m_patience / 2, LEAST_PATIENCE);
    m_http.poll();
    m_audio.poll();
}

void HeadlessPlatform::openLink(const std::string& address) {
    m_openedLinks.push_back(address);
    log("open link: " + address);
}

void HeadlessPlatform::log(std::string_view line) {
    m_logLines.emplace_back(line);
    if (m_echo)
        *m_echo << line << '\n';
}

void HeadlessPlatform::step(Engine& engine, double seconds) {
    m_clock.advance(seconds);
    engine.advance(seconds);
}

bool HeadlessPlatform::runUntil(Engine& engine, const std::function<bool()>& condition, double seconds) {
    for (long frames = framesIn(seconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        step(engine);
    }
    return true;
}

Bitmap HeadlessPlatform::capture(Engine& engine) {
    return m_gpu.capture([&] { engine.render(Redraw::Always); });
}

} // namespace zumbary

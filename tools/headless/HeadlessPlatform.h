// The platform without a window or sound, on a virtual clock, on which a run repeats exactly. Background
// jobs run and report on the next frame. So do web requests: the clock waits for their answer in real
// time, and only when a server stalls does it go on, for the request to time out in virtual time.
#pragma once

#include "desktop/DesktopPlatform.h"
#include "desktop/audio/SilentAudio.h"
#include "desktop/system/CurlHttp.h"
#include "headless/DeferredGpu.h"
#include "headless/VirtualClock.h"

#include <iosfwd>

namespace zumbary {

class Engine;

class HeadlessPlatform : public DesktopPlatform {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    explicit HeadlessPlatform(const GameOptions& options);

    VirtualClock& clock() override { return m_clock; }
    DeferredGpu& gpu() override { return m_gpu; }
    SilentAudio& audio() override { return m_audio; }
    Http& http() override { return m_http; }

    std::unique_ptr<Picture> decodePicture(std::string bytes) override { return m_gpu.deferPicture(std::move(bytes)); }
    void runInBackground(std::function<void()> work, std::function<void()> done) override;
    void poll() override;
    void openLink(const std::string& address) override;
    void log(std::string_view line) override;

    // One frame of the clock and the engine.
    void step(Engine& engine, double seconds = FRAME_SECONDS);
    // Runs frames until the condition holds. False if it does not within the time.
    bool runUntil(Engine& engine, const std::function<bool()>& condition, double seconds);
    // The whole number of frames that is nearest to a time.
    static long framesIn(double seconds) { return std::lround(seconds / FRAME_SECONDS); }
    // The stage as it looks now, drawn by real OpenGL.
    Bitmap capture(Engine& engine);

    const std::vector<std::string>& openedLinks() const { return m_openedLinks; }
    const std::vector<std::string>& logLines() const { return m_logLines; }
    // Also prints the log from now on.
    void echoLog(std::ostream& stream) { m_echo = &stream; }

private:
    VirtualClock m_clock;
    DeferredGpu m_gpu;
    SilentAudio m_audio{m_clock};
    CurlHttp m_http{m_clock};
    std::chrono::milliseconds m_patience;
    std::vector<std::function<void()>> m_jobs;
    std::vector<std::string> m_openedLinks;
    std::vector<std::string> m_logLines;
    std::ostream* m_echo = nullptr;
};

} // namespace zumbary

// The platform that a player gets: a window, the sound card if there is one, and the real time.
#pragma once

#include "desktop/DesktopPlatform.h"
#include "desktop/audio/DesktopAudio.h"
#include "desktop/graphics/SdlGpu.h"
#include "desktop/graphics/Window.h"
#include "desktop/system/CurlHttp.h"
#include "desktop/system/SystemClock.h"
#include "desktop/system/Worker.h"

namespace zumbary {

class WindowPlatform final : public DesktopPlatform {
public:
    explicit WindowPlatform(const GameOptions& options);

    Window& window() { return m_window; }
    Clock& clock() override { return m_clock; }
    SdlGpu& gpu() override { return m_gpu; }
    // The audio device is opened on the first call, so that the first picture does not wait for it.
    DesktopAudio& audio() override;
    Http& http() override { return m_http; }

    std::unique_ptr<Picture> decodePicture(std::string bytes) override;
    void runInBackground(std::function<void()> work, std::function<void()> done) override;
    void poll() override;
    void openLink(const std::string& address) override;
    void log(std::string_view line) override;

private:
    SystemClock m_clock;
    Window m_window;
    SdlGpu m_gpu;
    std::unique_ptr<DesktopAudio> m_audio;
    CurlHttp m_http{m_clock};
    Worker m_worker; // Last, as its jobs use the rest.
};

} // namespace zumbary

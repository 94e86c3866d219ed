/*
 * Joins window, graphics, sound, network and background work into one platform, which moves
 * forward when poll is called. Sound is the one part made late, by the first call of audio.
 */
#include "desktop/WindowPlatform.h"

#include "desktop/audio/MixerAudio.h"
#include "desktop/audio/SilentAudio.h"
#include "desktop/graphics/PictureFile.h"
#include "desktop/system/QuietStderr.h"
#include "platform/WebAddress.h"

#include <iostream>

namespace zumbary {

namespace {

class DecodedPicture final : public Picture {
public:
    DecodedPicture(Gpu& gpu, Bitmap bitmap) : m_gpu(gpu), m_bitmap(std::move(bitmap)) {}

    // Moves the bitmap out, so the pixels are not held twice; a second call would hand over an
    // empty one.
    std::shared_ptr<GpuTexture> upload() override { return m_gpu.createTexture(std::exchange(m_bitmap, {})); }

private:
    Gpu& m_gpu;
    Bitmap m_bitmap;
};

} // namespace

// The base is built first, so device() can already give the size for the window and the stage.
WindowPlatform::WindowPlatform(const GameOptions& options)
    : DesktopPlatform(options, DiskFiles::Sync::ToDisk),
      m_window(device().screenWidth, device().screenHeight),
      m_gpu(m_window.get(), device().screenWidth, device().screenHeight, true) {}

// Without a working sound card the game runs on with SilentAudio, which gets the clock instead.
// The choice is made once and kept.
DesktopAudio& WindowPlatform::audio() {
    if (!m_audio) {
        try {
            const QuietStderr quiet;
            m_audio = std::make_unique<MixerAudio>();
        } catch (const std::runtime_error&) {
            m_audio = std::make_unique<SilentAudio>(m_clock);
        }
    }
    return *m_audio;
}

std::unique_ptr<Picture> WindowPlatform::decodePicture(std::string bytes) {
    return std::make_unique<DecodedPicture>(m_gpu, decodeBitmap(bytes));
}

void WindowPlatform::runInBackground(std::function<void()> work, std::function<void()> done) {
    m_worker.add(std::move(work), std::move(done));
}

void WindowPlatform::poll() {
    m_worker.poll();
    m_http.poll();
    // Tests the pointer rather than calling audio(), which would open the device.
    if (m_audio)
        m_audio->poll();
}

// SDL hands the address to the desktop's opener as one argument, through no shell. A desktop has no store.
void WindowPlatform::openLink(const std::string& address) {
    // An address that is not a web address is dropped without a message.
    if (isWebAddress(address) && SDL_OpenURL(address.c_str()) != 0)
        log("Cannot open " + address + ": " + SDL_GetError());
}

void WindowPlatform::log(std::string_view line) {
    std::cerr << std::string(line) + '\n';
}

} // namespace zumbary

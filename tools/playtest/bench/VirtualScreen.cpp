/*
 * Runs an Xvfb server whose frame buffer is a file in a temporary folder, and tells from that file
 * whether anything is drawn. The constructor returns once the server has named its display and the
 * environment points to it, so a window has to be opened after that. The public waits poll one
 * pixel, for at most a minute of real time.
 */
#include "playtest/bench/VirtualScreen.h"

#include "desktop/system/FileDescriptor.h"

#include <fcntl.h>

#include <fstream>
#include <functional>
#include <thread>

namespace zumbary {

namespace {

using namespace std::chrono_literals;

constexpr int WIDTH = 900;
constexpr int HEIGHT = 1200;
constexpr int BYTES_PER_PIXEL = 4;

void waitFor(const std::string& what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("waited in vain for " + what);
        std::this_thread::sleep_for(1ms);
    }
}

} // namespace

VirtualScreen::VirtualScreen() {
    // The server picks a free display, and writes its number once it is ready.
    const FileDescriptor number(open(m_folder.write("display", "").c_str(), O_WRONLY));
    m_server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(number.get()), "-noreset",
                                              "-nocursor", "-fbdir", m_folder.path(), "-screen", "0",
                                              std::to_string(WIDTH) + 'x' + std::to_string(HEIGHT) + "x24"});
    // The newline comes last, so a number that is only half written, such as the 1 of 12, is not
    // taken for the display.
    waitFor("Xvfb", [this] { return m_folder.read("display").ends_with('\n'); });
    setenv("DISPLAY", (':' + std::to_string(std::stoi(m_folder.read("display")))).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void VirtualScreen::waitForPicture() const {
    waitFor("a picture", [this] { return showsPicture(); });
}

void VirtualScreen::waitUntilBlank() const {
    waitFor("a blank screen", [this] { return !showsPicture(); });
}

// The server keeps its pixels at the end of this file.
bool VirtualScreen::showsPicture() const {
    std::ifstream screen(m_folder.path() / "Xvfb_screen0", std::ios::binary);
    // Counted back from the end: 600 * 900 + 450 pixels of 4 bytes are 2161800 bytes, which leads
    // to column 450 of row 599.
    screen.seekg(-std::streamoff{HEIGHT / 2 * WIDTH + WIDTH / 2} * BYTES_PER_PIXEL, std::ios::end);
    // A failed read gives -1, so a missing or short file counts as blank.
    return screen.get() > 0 || screen.get() > 0 || screen.get() > 0;
}

} // namespace zumbary

// An X server of our own that shows nothing to anyone, with room for a window of 768 x 1024. While it lives,
// this process and its children open their windows on it, and play their sound to a dummy device.
#pragma once

#include "headless/TempFolder.h"
#include "playtest/bench/ChildProcess.h"

#include <optional>

namespace zumbary {

class VirtualScreen final {
public:
    VirtualScreen();

    // Both go by the pixel in the middle, and throw std::runtime_error if it takes unreasonably long.
    void waitForPicture() const;
    void waitUntilBlank() const;

private:
    bool showsPicture() const;

    TempFolder m_folder;
    std::optional<ChildProcess> m_server;
};

} // namespace zumbary

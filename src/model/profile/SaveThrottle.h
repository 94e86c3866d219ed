// Keeps a burst of save requests from becoming a burst of writes. The first request writes at once
// and opens a window; those made while it is open are merged into one write at its end.
#pragma once

#include "engine/tween/Tween.h"

namespace zumbary {

class SaveThrottle final : private Owner {
public:
    static constexpr double MIN_SAVE_INTERVAL = 2;

    explicit SaveThrottle(Callback write) : m_write(std::move(write)) {}

    void request();

private:
    void endWindow();

    Callback m_write;
    bool m_windowOpen = false;
    bool m_saveWaiting = false;
};

} // namespace zumbary

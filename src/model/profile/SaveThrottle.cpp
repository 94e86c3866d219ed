#include "model/profile/SaveThrottle.h"

namespace zumbary {

void SaveThrottle::request() {
    m_saveWaiting = m_windowOpen;
    if (!m_windowOpen) {
        m_windowOpen = true;
        m_write();
    }
    // Every request brings its own check: pausing a level holds the calls made before it, and what is
    // bought during the pause must still be written.
    delayedCall(*this, MIN_SAVE_INTERVAL, [this] { endWindow(); });
}

void SaveThrottle::endWindow() {
    m_windowOpen = false;
    if (m_saveWaiting)
        request();
}

} // namespace zumbary

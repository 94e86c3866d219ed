/*
 * Offers a text to the platform's share sheet and records how that ended.
 */
#include "model/services/TwitterConnection.h"

#include "model/ThePlatform.h"

namespace zumbary {

void TwitterConnection::initialise() {
    const ShareSheet* sheet = thePlatform().shareSheet();
    get().m_state = sheet && sheet->isAvailable() ? TWITTER_STATE_READY : TWITTER_STATE_UNSUPPORTED;
}

// Looks again while unsupported, so a sheet that becomes available later is found; once ready, the
// state is not rechecked.
bool TwitterConnection::isSupported() {
    if (get().m_state == TWITTER_STATE_UNSUPPORTED)
        initialise();
    return get().m_state == TWITTER_STATE_READY;
}

void TwitterConnection::share(const std::string& text) {
    TwitterConnection& self = get();
    if (!isSupported()) {
        self.m_post = Outcome::Failed;
        return;
    }
    // Set before the sheet opens, so that even an immediate report is not overwritten. Every
    // report except Finished counts as a failure.
    self.m_post = Outcome::Pending;
    thePlatform().shareSheet()->show(text, self.weak([&self](ShareReport report) {
        self.m_post = report == ShareReport::Finished ? Outcome::Succeeded : Outcome::Failed;
    }));
}

} // namespace zumbary

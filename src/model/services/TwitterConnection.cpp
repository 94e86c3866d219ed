#include "model/services/TwitterConnection.h"

#include "model/ThePlatform.h"

namespace zumbary {

bool TwitterConnection::isSupported() {
    const ShareSheet* sheet = thePlatform().shareSheet();
    return sheet && sheet->isAvailable();
}

void TwitterConnection::share(const std::string& text) {
    TwitterConnection& self = get();
    if (!isSupported()) {
        self.m_post = Outcome::Failed;
        return;
    }
    self.m_post = Outcome::Pending;
    thePlatform().shareSheet()->show(text, self.weak([&self](ShareReport report) {
        self.m_post = report == ShareReport::Finished ? Outcome::Succeeded : Outcome::Failed;
    }));
}

} // namespace zumbary

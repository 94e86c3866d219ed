// Shares a text through the short-message service's sheet. Callers poll for the result.
#pragma once

#include "engine/Instance.h"
#include "engine/Owner.h"
#include "model/services/Outcome.h"

namespace zumbary {

class TwitterConnection final : public Instance<TwitterConnection>, private Owner {
public:
    // Asks the device each time, so there is nothing to set up.
    static bool isSupported();
    // Where it is not supported, the post fails at once.
    static void share(const std::string& text);
    static bool isPostFinished() { return get().m_post != Outcome::Pending; }
    static bool isPostSuccessful() { return get().m_post == Outcome::Succeeded; }

private:
    Outcome m_post = Outcome::Pending;
};

} // namespace zumbary

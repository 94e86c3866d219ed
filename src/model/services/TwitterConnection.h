// Shares a text through the short-message service's sheet. Callers poll for the result.
#pragma once

#include "engine/Instance.h"
#include "engine/Owner.h"
#include "model/services/Outcome.h"

namespace zumbary {

class TwitterConnection final : public Instance<TwitterConnection>, private Owner {
public:
    static void initialise();
    // While it is not, the device is asked again each time: the player may have set the service up since.
    static bool isSupported();
    // Where it is not supported, the post fails at once.
    static void share(const std::string& text);
    static bool isPostFinished() { return get().m_post != Outcome::Pending; }
    static bool isPostSuccessful() { return get().m_post == Outcome::Succeeded; }

private:
    enum State { TWITTER_STATE_UNSUPPORTED = -1, TWITTER_STATE_READY = 1 };

    State m_state = TWITTER_STATE_UNSUPPORTED;
    Outcome m_post = Outcome::Pending;
};

} // namespace zumbary

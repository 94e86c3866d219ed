// The two buttons that boast: one posts to the social network's feed, the other opens the
// short-message sheet. A post that is made after a won level earns "Show Off". The button of a service
// that the device lacks is disabled. The origin lies midway between their centres.
#pragma once

#include "engine/display/Sprite.h"
#include "ui/Poll.h"

namespace zumbary {

class ShareButtons final : public Sprite {
public:
    // The game's address, picture and tag are added to these.
    struct Texts {
        std::string name;
        std::string caption;
        std::string shortMessage;
    };

    // `distance` is between the centres, in pixels. `compose` is asked anew for each post.
    ShareButtons(double distance, std::function<Texts()> compose, Callback onFeedPosted = {});

private:
    void addButton(const std::string& picture, double x, bool supported, Callback share);
    void postToFeed();
    void sendShortMessage();
    void rewardPost();

    std::function<Texts()> m_compose;
    Callback m_onFeedPosted;
    Poll m_feedPost{*this};
    Poll m_shortMessage{*this};
};

} // namespace zumbary

// What the audible and the silent backend share: they keep the channels that play, and find out once a
// frame which have ended.
#pragma once

#include "platform/Audio.h"

#include <utility>
#include <vector>

namespace zumbary {

class DesktopAudio : public Audio {
public:
    class Channel : public SoundChannel {
    public:
        bool playing() const final { return m_playing; }
        void stop() final {
            if (std::exchange(m_playing, false))
                halt();
        }

    private:
        friend class DesktopAudio;

        virtual bool reachedEnd() const = 0;
        virtual void halt() {}

        bool m_playing = true;
        std::function<void()> m_onComplete;
    };

    // Reports the channels that have reached their end.
    void poll();

protected:
    std::shared_ptr<SoundChannel> watch(std::shared_ptr<Channel> channel, std::function<void()> onComplete);

    // Those of them that have been stopped stay until the next poll.
    const std::vector<std::shared_ptr<Channel>>& channels() const { return m_channels; }
    void stopAll();

private:
    std::vector<std::shared_ptr<Channel>> m_channels;
};

} // namespace zumbary

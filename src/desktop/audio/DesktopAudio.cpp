#include "desktop/audio/DesktopAudio.h"

namespace zumbary {

// By index, since a completion may start another sound. That one is left for the next poll.
void DesktopAudio::poll() {
    for (std::size_t index = 0, count = m_channels.size(); index < count; ++index) {
        Channel& channel = *m_channels[index];
        if (!channel.m_playing || !channel.reachedEnd())
            continue;
        channel.m_playing = false;
        if (const auto onComplete = std::move(channel.m_onComplete))
            onComplete();
    }
    std::erase_if(m_channels, [](const auto& channel) { return !channel->m_playing; });
}

std::shared_ptr<SoundChannel> DesktopAudio::watch(std::shared_ptr<Channel> channel, std::function<void()> onComplete) {
    channel->m_onComplete = std::move(onComplete);
    return m_channels.emplace_back(std::move(channel));
}

void DesktopAudio::stopAll() {
    for (const auto& channel : m_channels)
        channel->stop();
    m_channels.clear();
}

} // namespace zumbary

// Sound for a machine without any. Nothing is decoded or heard, but each sound takes as long on the
// platform's clock as it would aloud, so the game behaves the same.
#pragma once

#include "desktop/audio/DesktopAudio.h"
#include "platform/Clock.h"

namespace zumbary {

class SilentAudio final : public DesktopAudio {
public:
    struct Playing {
        std::string name;
        SoundTransform transform;
        int times = 1;
    };

    explicit SilentAudio(const Clock& clock) : m_clock(clock) {}

    std::shared_ptr<Sound> decode(std::string name, std::string bytes) override;
    // What would be heard now, oldest first.
    std::vector<Playing> playing() const;

private:
    class TimedChannel;
    class TimedSound;

    const Clock& m_clock;
};

} // namespace zumbary

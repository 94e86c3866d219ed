// Sound through SDL_mixer. Effects are decoded once and held. A tune would take some 10 MB that way, so
// it stays compressed and is decoded as it plays, on the mixer's one stream: only one tune plays at a
// time, and it cannot be panned.
#pragma once

#include "desktop/Sdl.h"
#include "desktop/audio/DesktopAudio.h"

namespace zumbary {

class MixerAudio final : public DesktopAudio {
public:
    // Throws std::runtime_error if there is no audio device.
    MixerAudio();
    ~MixerAudio() override;

    std::shared_ptr<Sound> decode(std::string name, std::string bytes) override;

private:
    class MixerChannel;
    class MixerSound;

    bool isFree(int slot) const;

    SdlSubsystem m_subsystem{SDL_INIT_AUDIO, "no audio driver"};
};

} // namespace zumbary

/*
 * Plays sounds through SDL_mixer, whose state is global to the process. Short sounds are decoded
 * whole and share 32 effect slots; longer ones are streamed through the single music slot, so one
 * tune plays at a time. A played sound becomes a channel in the base's list, which keeps its slot
 * taken until it is stopped or its end is reported by poll.
 */
#include "desktop/audio/MixerAudio.h"

#include "desktop/audio/Mp3.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace zumbary {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int EFFECT_SLOTS = 32;
constexpr int STREAM_SLOT = -1;
constexpr double LONGEST_EFFECT_SECONDS = 12;

int scaled(double share, int full) {
    return static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * full));
}

// Panning only lowers the far side: at pan 0.5 the left gets 0.5 of 255, rounded to 128, and the
// right's 1.5 is clamped to the full 255. The music slot gets the volume alone.
void applyTransform(int slot, SoundTransform transform) {
    const int volume = scaled(transform.volume, MIX_MAX_VOLUME);
    if (slot == STREAM_SLOT) {
        Mix_VolumeMusic(volume);
    } else {
        Mix_Volume(slot, volume);
        Mix_SetPanning(slot, scaled(1 - transform.pan, 255), scaled(1 + transform.pan, 255));
    }
}

} // namespace

class MixerAudio::MixerChannel final : public Channel {
public:
    MixerChannel(std::shared_ptr<Sound> sound, int slot) : m_sound(std::move(sound)), m_slot(slot) {}

    int slot() const { return m_slot; }

    // Once this channel has ended, its slot may belong to another sound, which must not be
    // changed.
    void setTransform(SoundTransform transform) override {
        if (playing())
            applyTransform(m_slot, transform);
    }

private:
    bool reachedEnd() const override { return !(m_slot == STREAM_SLOT ? Mix_PlayingMusic() : Mix_Playing(m_slot)); }

    void halt() override {
        if (m_slot == STREAM_SLOT)
            Mix_HaltMusic();
        else
            Mix_HaltChannel(m_slot);
    }

    std::shared_ptr<Sound> m_sound; // The mixer reads its samples.
    int m_slot;
};

class MixerAudio::MixerSound final : public Sound, public std::enable_shared_from_this<MixerSound> {
public:
    MixerSound(MixerAudio& audio, std::string bytes) : m_audio(audio) {
        constexpr const char* FAILURE = "the sound is broken";
        // A sound of exactly 12 seconds still counts as an effect.
        if (mp3Seconds(bytes) <= LONGEST_EFFECT_SECONDS) {
            m_effect.reset(checked(Mix_LoadWAV_RW(sdlStream(bytes), 1), FAILURE));
        } else {
            // A tune is read from these bytes while it plays, so they are kept in a member,
            // declared before m_tune so that they are freed after it.
            m_tuneBytes = std::move(bytes);
            m_tune.reset(checked(Mix_LoadMUSType_RW(sdlStream(m_tuneBytes), MUS_MP3, 1), FAILURE));
        }
    }

    // Gives null, and never calls onComplete, if no slot is free or the mixer refuses to start.
    std::shared_ptr<SoundChannel> play(SoundTransform transform, int times, std::function<void()> onComplete) override {
        const int firstSlot = m_tune ? STREAM_SLOT : 0;
        const int lastSlot = m_tune ? STREAM_SLOT : EFFECT_SLOTS - 1;
        for (int slot = firstSlot; slot <= lastSlot; ++slot) {
            if (!m_audio.isFree(slot))
                continue;
            applyTransform(slot, transform);
            // At least one play: a zero would reach the mixer as -1 repeats, which means
            // endlessly.
            if (!start(slot, std::max(times, 1)))
                break;
            return m_audio.watch(std::make_shared<MixerChannel>(shared_from_this(), slot), std::move(onComplete));
        }
        return nullptr;
    }

private:
    // The mixer counts a tune's plays, but an effect's repeats.
    bool start(int slot, int times) {
        // Three plays are passed as 3 for a tune and as 2 for an effect. Both calls give -1 on
        // failure.
        return (m_tune ? Mix_PlayMusic(m_tune.get(), times) : Mix_PlayChannel(slot, m_effect.get(), times - 1)) >= 0;
    }

    MixerAudio& m_audio;
    SdlOwned<Mix_Chunk, Mix_FreeChunk> m_effect;
    std::string m_tuneBytes;
    SdlOwned<Mix_Music, Mix_FreeMusic> m_tune;
};

MixerAudio::MixerAudio() {
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES) != 0)
        failSdl("no audio device");
    // The mixer starts with only eight channels, while play tries slots up to 31.
    Mix_AllocateChannels(EFFECT_SLOTS);
}

MixerAudio::~MixerAudio() {
    // Must come before the device closes: it halts the channels and lets go of their sounds, which
    // the base would otherwise do only afterwards.
    stopAll();
    Mix_CloseAudio();
    Mix_Quit();
}

std::shared_ptr<Sound> MixerAudio::decode(std::string, std::string bytes) {
    return std::make_shared<MixerSound>(*this, std::move(bytes));
}

// By our own books: a slot that the mixer has finished with is taken until its end has been reported.
bool MixerAudio::isFree(int slot) const {
    return std::ranges::none_of(channels(), [slot](const auto& channel) {
        // The cast holds because play, which fills the list, adds nothing but MixerChannels. A
        // stopped channel frees its slot at once, even while still listed.
        return channel->playing() && static_cast<const MixerChannel&>(*channel).slot() == slot;
    });
}

} // namespace zumbary

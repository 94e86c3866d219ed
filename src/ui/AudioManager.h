// The game's one sound player. It loads every sound once, plays them by name as effects or as looping
// music, keeps sounds that are asked for on every frame from piling up, and applies the player's two
// switches. A sound that is unknown, or failed to load, is silent.
#pragma once

#include "engine/Instance.h"
#include "engine/Owner.h"

#include <map>
#include <string>

namespace zumbary {

class AudioManager final : public Instance<AudioManager>, private Owner {
public:
    AudioManager();
    ~AudioManager();

    static AudioManager& RetInstance() { return get(); }

    // Takes the switches from the profile, which must be loaded. Only the first call does anything.
    void LoadAudio();
    bool IsLoadingComplete() const { return m_bLoadingStarted && m_stillLoading == 0; }

    // With `playOnce`, the sound cannot be started again until it has ended or is stopped.
    void PlaySound(std::string_view name, double volume = 1, double pan = 0, bool loop = false, bool playOnce = false,
                   bool music = false);
    void StopSound(std::string_view name);

    // Replaces the track that is playing, unless that is the same one.
    void PlayMusic(std::string_view track, double volume = 1, double pan = 0);
    void PlayRandomMusic(std::initializer_list<std::string_view> tracks, double volume = 1, double pan = 0);
    // By default the last track asked for.
    void StopMusic(std::string_view track = {});

    // Switching off mutes what goes on playing and refuses what is asked for meanwhile.
    void SetEffectsEnabled(bool enabled);
    void SetMusicEnabled(bool enabled);
    // Sets both switches as the player's options have them.
    void applyOptions();

private:
    struct Voice;

    void load(Voice& voice, const std::string& path);
    Voice* find(std::string_view name) const;
    void release(Voice& voice);
    void applyVolume(bool music);

    std::map<std::string, std::unique_ptr<Voice>, std::less<>> m_voices;
    bool m_bLoadingStarted = false;
    int m_stillLoading = 0;
    int m_iActiveSounds = 0;
    std::string m_sLastMusicTrack;
    double m_nMusicVolume = 1;
    double m_nEffectsVolume = 1;
    bool m_bEffectsEnabled = true;
    bool m_bMusicEnabled = true;
};

inline void playSound(std::string_view name) {
    AudioManager::RetInstance().PlaySound(name);
}

} // namespace zumbary

/*
 * Keeps one Voice per sound name, and plays nothing until every queue started by LoadAudio() has
 * finished or failed. A started sound counts in m_iActiveSounds until release(), which is reached
 * from the callback given to play() or from StopSound(). Music is ordinary playback with the loop,
 * play-once and music flags set. The play-once flag also tells PlayMusic(), StopMusic() and
 * applyVolume() that a voice is still running, so it must be cleared whenever the sound ends.
 */
#include "ui/AudioManager.h"

#include "catalogue/Settings.h"
#include "engine/Engine.h"
#include "engine/io/LoaderQueue.h"
#include "engine/tween/Timer.h"
#include "model/profile/ZumbaryPlayer.h"
#include "platform/Platform.h"

#include <limits>
#include <utility>

namespace zumbary {
namespace {

constexpr FixedText LOCATION_ZUMBARYAUDIO_PATH = "assets/audio/ZumbaryAudio_";
constexpr FixedText LOCATION_ZUMBARYAUDIO_TYPE = ".mp3";
constexpr std::array<FixedText, 33> ZUMBARY_AUDIO_LIST{
    "Achievement",     "BarRaise",        "ChameleonFlower", "CoinsEarned",      "Fire",
    "FlowerDrop",      "FlowerLands",     "FlowerMatch",     "FlowerMatchCombo", "Game_Background",
    "GameBackground2", "GameBackground3", "GameBackground4", "GameLose",         "GameOpens",
    "GameWin",         "GildedFlower",    "HighScore",       "HoneyFill",        "HoneyBomb",
    "HoneySplat",      "IceBomb",         "IceBombEnd",      "LazerEnd",         "LazerStart",
    "Menu2",           "MenuClick",       "NearlyOver",      "PlayLevel",        "RankAppear",
    "RotateLauncher",  "ShopPurchase",    "Unlock"};

constexpr double SOUNDSPAMPROTECTION_LIMIT = 0.1; // Seconds before a sound can start again.
constexpr int SOUNDCHANNEL_LIMIT = 32;
constexpr int UNTIL_STOPPED = std::numeric_limits<int>::max();

} // namespace

// One sound, and how it was last started.
struct AudioManager::Voice {
    // The timer's callback is empty because only its pending() state is of interest.
    explicit Voice(const Owner& owner) : m_bSoundSpamProtection(owner, [] {}) {}

    std::unique_ptr<LoaderQueue> loader;
    // Stays null if the file failed to load, and PlaySound() then does nothing.
    std::shared_ptr<Sound> m_Audio;
    // The latest start. It is kept after the sound has ended, which is why StopSound() asks
    // playing() first.
    std::shared_ptr<SoundChannel> m_SoundChannel;
    Timer m_bSoundSpamProtection; // Pending while the sound may not start again.
    bool m_bSoundPlayOnce = false;
    bool m_bMusicChannel = false;
};

AudioManager::AudioManager() {
    Engine::get().platform().audio().useAmbientMode();
}

AudioManager::~AudioManager() {
    for (const auto& [name, voice] : m_voices)
        if (voice->m_SoundChannel)
            voice->m_SoundChannel->stop();
}

void AudioManager::LoadAudio() {
    // The flag is also half of IsLoadingComplete(): without it, a count of zero before any loading
    // would pass for completion.
    if (std::exchange(m_bLoadingStarted, true))
        return;
    applyOptions();
    for (const FixedText name : ZUMBARY_AUDIO_LIST) {
        // The voice is on the heap and stays in the map, so the references that the callbacks
        // capture remain valid while the manager lives.
        auto& voice = m_voices[name] = std::make_unique<Voice>(static_cast<const Owner&>(*this));
        load(*voice, LOCATION_ZUMBARYAUDIO_PATH + name + LOCATION_ZUMBARYAUDIO_TYPE);
    }
}

// Each sound has a queue of its own, so that a bad file silences only itself.
void AudioManager::load(Voice& voice, const std::string& path) {
    const auto finish = [this, &voice] {
        --m_stillLoading;
        voice.loader.reset();
    };
    // Raised before load(), so that a queue that finished at once would still find itself counted.
    ++m_stillLoading;
    voice.loader = std::make_unique<LoaderQueue>();
    voice.loader->appendSound(path);
    voice.loader->load(
        [&voice, path, finish] {
            // The sound has to be taken first, as finish() destroys the loader that holds it.
            voice.m_Audio = voice.loader->sound(path);
            finish();
        },
        [finish](const std::string& message) {
            Engine::get().platform().log(message);
            finish();
        });
}

void AudioManager::PlaySound(std::string_view name, double volume, double pan, bool loop, bool playOnce, bool music) {
    Voice* voice = find(name);
    if (!IsLoadingComplete() || Constants::DEBUG || !voice || !voice->m_Audio)
        return;
    // The music flag picks the switch that applies, while the limit is shared: with 32 sounds
    // active, the next is refused whatever its kind.
    if (!(music ? m_bMusicEnabled : m_bEffectsEnabled) || m_iActiveSounds >= SOUNDCHANNEL_LIMIT)
        return;
    if (voice->m_bSoundPlayOnce || voice->m_bSoundSpamProtection.pending())
        return;

    auto channel =
        voice->m_Audio->play({volume, pan}, loop ? UNTIL_STOPPED : 1, weak([this, voice] { release(*voice); }));
    // Nothing has been changed up to here, so a failed start leaves no flag set and no sound
    // counted.
    if (!channel)
        return;
    voice->m_SoundChannel = std::move(channel);
    voice->m_bMusicChannel = music;
    voice->m_bSoundPlayOnce = playOnce;
    // A refused request does not restart the timer. If a long sound is asked for at 0, 0.05 and
    // 0.12 seconds, it starts at 0 and again at 0.12.
    voice->m_bSoundSpamProtection.start(SOUNDSPAMPROTECTION_LIMIT);
    ++m_iActiveSounds;
}

void AudioManager::StopSound(std::string_view name) {
    Voice* voice = find(name);
    // Without the playing() test, stopping a sound that had already ended would release it twice
    // and take another sound's place out of the count.
    if (!voice || !voice->m_SoundChannel || !voice->m_SoundChannel->playing())
        return;
    voice->m_SoundChannel->stop();
    release(*voice);
}

void AudioManager::PlayMusic(std::string_view track, double volume, double pan) {
    // The same track is left to run on, so a screen may ask for its music again without restarting
    // it.
    if (const Voice* voice = find(track); voice && voice->m_bSoundPlayOnce)
        return;
    // Must come before m_sLastMusicTrack is replaced, since that name is how the old track is
    // found.
    StopMusic();
    PlaySound(track, volume, pan, true, true, true);
    // Recorded even if PlaySound() refused the track; StopMusic() then finds no play-once flag and
    // does nothing.
    m_sLastMusicTrack = track;
}

void AudioManager::PlayRandomMusic(std::initializer_list<std::string_view> tracks, double volume, double pan) {
    // The list must hold at least one track, because an element is always read from it.
    PlayMusic(std::data(tracks)[Engine::get().random().below(static_cast<int>(tracks.size()))], volume, pan);
}

void AudioManager::StopMusic(std::string_view track) {
    const std::string_view name = track.empty() ? m_sLastMusicTrack : track;
    if (const Voice* voice = find(name); voice && voice->m_bSoundPlayOnce)
        StopSound(name);
}

void AudioManager::SetEffectsEnabled(bool enabled) {
    m_bEffectsEnabled = enabled;
    m_nEffectsVolume = enabled ? 1 : 0;
    applyVolume(false);
}

void AudioManager::SetMusicEnabled(bool enabled) {
    // Music muted here keeps running and is heard again when switched on. A track refused
    // meanwhile is not started by that; PlayMusic() has to be called again.
    m_bMusicEnabled = enabled;
    m_nMusicVolume = enabled ? 1 : 0;
    applyVolume(true);
}

void AudioManager::applyOptions() {
    const auto& options = ZumbaryPlayer::RetInstance().GetOptionsSaveData();
    SetEffectsEnabled(options.m_bEffectsEnabled);
    SetMusicEnabled(options.m_bMusicEnabled);
}

AudioManager::Voice* AudioManager::find(std::string_view name) const {
    const auto found = m_voices.find(name);
    return found == m_voices.end() ? nullptr : found->second.get();
}

void AudioManager::release(Voice& voice) {
    voice.m_bMusicChannel = false;
    voice.m_bSoundPlayOnce = false;
    // Lets a sound that was stopped or has ended start again at once, without waiting out the rest
    // of the limit.
    voice.m_bSoundSpamProtection.cancel();
    m_iActiveSounds = std::max(0, m_iActiveSounds - 1);
}

// Only play-once sounds last long enough to need muting; the others just run out.
void AudioManager::applyVolume(bool music) {
    // The channel needs no null test, because PlaySound() sets the play-once flag only after it
    // has stored a channel.
    for (const auto& [name, voice] : m_voices)
        if (voice->m_bSoundPlayOnce && voice->m_bMusicChannel == music)
            voice->m_SoundChannel->setTransform({.volume = music ? m_nMusicVolume : m_nEffectsVolume});
}

} // namespace zumbary

/*
 * Compares the silent audio with the real mixer, which plays through SDL's dummy driver. Both
 * decode a file into a sound whose play() returns a handle, and both report completions from
 * poll(). The silent one runs on a virtual clock, while the mixer needs real time to pass.
 */
#include "desktop/audio/MixerAudio.h"
#include "desktop/audio/SilentAudio.h"
#include "desktop/system/DiskFiles.h"
#include "headless/VirtualClock.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <climits>
#include <thread>

namespace zumbary {
namespace {

std::string soundFile(const std::string& name) {
    return readFile(executableFolder() / ("assets/audio/ZumbaryAudio_" + name + ".mp3"));
}

class AudioTest : public testing::Test {
protected:
    // The override makes the hint win over the environment variable, and it must be set before a
    // mixer opens the device.
    AudioTest() { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE); }

    std::function<void()> count() {
        return [this] { ++completions; };
    }

    int completions = 0;
};

TEST_F(AudioTest, InSilenceASoundTakesAsLongAsItWouldAloud) {
    const std::string file = soundFile("GameWin");
    // SDL_mixer decodes to the format of the open device, so one has to exist before the chunk is
    // loaded.
    const MixerAudio device;
    const SdlOwned<Mix_Chunk, Mix_FreeChunk> decoded(Mix_LoadWAV_RW(sdlStream(file), 1));
    // 44100 frames a second at 4 bytes each, two channels of 16 bits.
    const double seconds = decoded->alen / (44100.0 * 4);

    VirtualClock clock;
    SilentAudio audio(clock);
    const auto sound = audio.decode("win", file);
    const auto twice = sound->play({}, 2, count());
    // A sound that is stopped never counts as completed, so only the one played twice adds to the
    // count.
    sound->play({}, 1, count())->stop();
    sound->play({.volume = 0.5}, INT_MAX, count());

    clock.advance(2 * seconds - 0.01);
    audio.poll();
    EXPECT_EQ(completions, 0);
    clock.advance(0.25);
    audio.poll();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(twice->playing());
    ASSERT_EQ(audio.playing().size(), 1U);
    EXPECT_EQ(audio.playing()[0].transform.volume, 0.5);
}

TEST_F(AudioTest, TheMixerReportsAnEndOnceAndAnEndedChannelLeavesItsSuccessorAlone) {
    MixerAudio audio;
    const auto click = audio.decode("click", soundFile("MenuClick"));
    const auto first = click->play({}, 1, count());
    while (first->playing()) {
        std::this_thread::yield();
        audio.poll();
    }

    // The new sound takes channel 0, which the first has left. The old handle must no longer stop
    // it or change its volume.
    const auto second = click->play({.volume = 0.5}, INT_MAX, count());
    first->stop();
    first->setTransform({.volume = 0});
    EXPECT_EQ(Mix_Playing(0), 1);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    second->stop();
    audio.poll();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(AudioTest, TheMixerHasThirtyTwoEffectsAndOneTune) {
    MixerAudio audio;
    const auto click = audio.decode("click", soundFile("MenuClick"));
    for (int effect = 0; effect < 32; ++effect)
        ASSERT_TRUE(click->play({}, INT_MAX, {}));
    // With all 32 effect channels busy, play() returns an empty handle.
    EXPECT_FALSE(click->play({}, 1, {}));

    const auto tune = audio.decode("tune", soundFile("Menu2"));
    const auto playing = tune->play({}, INT_MAX, {});
    ASSERT_TRUE(playing);
    EXPECT_FALSE(tune->play({}, 1, {}));
    // Stopping the tune frees its single place at once, without a poll().
    playing->stop();
    EXPECT_TRUE(tune->play({}, 1, {}));
}

} // namespace
} // namespace zumbary

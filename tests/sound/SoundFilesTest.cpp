// Measures the packaged sounds as the game's mixer decodes them.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numeric>
#include <span>

namespace zumbary {
namespace {

constexpr int RATE = 44100;
constexpr std::size_t SECOND = 2 * RATE; // Samples are interleaved stereo.

using Samples = std::span<const double>;

// Lengths follow from each score's beats and tempo.
const std::map<std::string, double> TUNE_SECONDS = {
    {"Menu2", 64 * 60.0 / 104},           {"Game_Background", 80 * 60.0 / 128}, {"GameBackground2", 96 * 60.0 / 156},
    {"GameBackground3", 72 * 60.0 / 116}, {"GameBackground4", 64 * 60.0 / 104},
};

// These are judged by their level as a whole and not by their loudest moment.
bool repeats(const std::string& name) {
    return name == "BarRaise" || name == "RotateLauncher" || name == "HoneyFill";
}

// Full scale, 1, gives 0; half of it gives about -6, and silence gives minus infinity.
double decibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

// The root of the mean square. The start value must be 0.0, since an integer 0 would make the sum
// an integer and cut off the fractions.
double level(Samples samples) {
    return decibels(
        std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size()));
}

// The lowest sample is negated, so a deep trough counts as much as a high crest.
double peak(Samples samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return decibels(std::max(-low, high));
}

// Slides a window of a twentieth of a second along in steps of a hundredth. A sound shorter than
// the window gives minus infinity.
double loudestMoment(Samples samples) {
    double loudest = -HUGE_VAL;
    for (std::size_t at = 0; at + SECOND / 20 <= samples.size(); at += SECOND / 100)
        loudest = std::max(loudest, level(samples.subspan(at, SECOND / 20)));
    return loudest;
}

// The sharpest corner in the waveform, which is what a click is.
double sharpestBend(Samples samples) {
    double sharpest = 0;
    // Neighbours in one channel lie two apart. A straight line such as 0.1, 0.2, 0.3 gives 0.3 -
    // 0.4 + 0.1 = 0, and a sudden jump gives a large value.
    for (std::size_t at = 4; at < samples.size(); ++at)
        sharpest = std::max(sharpest, std::abs(samples[at] - 2 * samples[at - 2] + samples[at - 4]));
    return decibels(sharpest);
}

class SoundFiles : public testing::Test {
protected:
    void SetUp() override {
        // Set before the device is opened, so no sound hardware is needed. The mixer converts each
        // file to the format asked for on the next line.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(Mix_OpenAudioDevice(RATE, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
        for (const auto& file : std::filesystem::directory_iterator(ZUMBARY_AUDIO_DIR)) {
            const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.path().c_str()),
                                                                             Mix_FreeChunk);
            ASSERT_TRUE(chunk) << file.path() << ": " << Mix_GetError();
            // `std::size` counts the closing zero of the literal, hence the 1 taken off.
            const std::string name = file.path().stem().string().substr(std::size("ZumbaryAudio_") - 1);
            std::vector<double>& samples = (TUNE_SECONDS.contains(name) ? m_tunes : m_effects)[name];
            for (const Sint16 sample : std::span(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / 2))
                samples.push_back(sample / 32768.0);
        }
        // The tests loop over these maps, so a missing file would otherwise go unnoticed.
        ASSERT_EQ(m_tunes.size(), 5U);
        ASSERT_EQ(m_effects.size(), 28U);
    }

    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    std::map<std::string, std::vector<double>> m_tunes;
    std::map<std::string, std::vector<double>> m_effects;
};

TEST_F(SoundFiles, EffectsStartAtOnceEndSoftlyAndDoNotClip) {
    for (const auto& [name, sound] : m_effects) {
        SCOPED_TRACE(name);
        EXPECT_GT(peak(Samples(sound).first(SECOND / 100)), peak(sound) - 30);
        // 88200 / 900 * 2 = 196 values, the last 98 stereo frames or about 2 ms.
        EXPECT_LT(peak(Samples(sound).last(SECOND / 900 * 2)), -50);
        EXPECT_LT(peak(sound), -1);
    }
}

TEST_F(SoundFiles, TunesAreEquallyLoudAndWellUnderTheEffects) {
    std::vector<double> levels;
    for (const auto& [name, sound] : m_tunes) {
        levels.push_back(level(sound));
        EXPECT_LT(peak(sound), -6) << name;
    }
    const auto [quietest, loudest] = std::ranges::minmax(levels);
    // The tunes lie within 2 dB of each other, so either end of the range can stand for them
    // below.
    EXPECT_LT(loudest - quietest, 2);

    for (const auto& [name, sound] : m_effects) {
        // A repeating sound must stay below the quietest tune. Any other must at its loudest
        // exceed the loudest tune by 6 dB, about twice the amplitude.
        if (repeats(name))
            EXPECT_LT(level(sound), quietest) << name;
        else
            EXPECT_GT(loudestMoment(sound), loudest + 6) << name;
    }
}

TEST_F(SoundFiles, TunesLoopInTimeWithoutAGapOrAClick) {
    for (auto& [name, sound] : m_tunes) {
        SCOPED_TRACE(name);
        // Half the values are frames: "Game_Background" lasts 80 * 60 / 128 = 37.5 seconds, or
        // 1653750 frames, give or take one.
        EXPECT_NEAR(sound.size() / 2.0, TUNE_SECONDS.at(name) * RATE, 1);

        // Bring the seam to one second in.
        std::rotate(sound.begin(), sound.end() - SECOND, sound.end());
        const auto around = [samples = Samples(sound)](std::size_t reach) {
            return samples.subspan(SECOND - reach, 2 * reach);
        };
        // 294 values on each side of the seam, about 3 ms, may not fall more than 25 dB below the
        // whole tune, as they would in a gap.
        EXPECT_GT(level(around(SECOND / 300)), level(sound) - 25);
        EXPECT_LT(sharpestBend(around(8)), -50);
    }
}

} // namespace
} // namespace zumbary

/*
 * Plays sounds as mere stretches of time. Decoding keeps only a sound's name and its length from
 * the MP3 headers; each play then makes a channel whose end is fixed on the clock at that moment.
 * The list of what is playing is read back from those channels.
 */
#include "desktop/audio/SilentAudio.h"

#include "desktop/audio/Mp3.h"

namespace zumbary {

class SilentAudio::TimedChannel final : public Channel {
public:
    // A sound of 2.5 seconds played 3 times from second 10 ends at 17.5. The count is read from
    // the member, as the argument has been moved from.
    TimedChannel(const Clock& clock, Playing state, double seconds)
        : m_clock(clock), m_state(std::move(state)), m_end(clock.steadySeconds() + seconds * m_state.times) {}

    const Playing& state() const { return m_state; }
    void setTransform(SoundTransform transform) override { m_state.transform = transform; }

private:
    bool reachedEnd() const override { return m_clock.steadySeconds() >= m_end; }

    const Clock& m_clock;
    Playing m_state;
    double m_end;
};

class SilentAudio::TimedSound final : public Sound {
public:
    TimedSound(SilentAudio& audio, std::string name, double seconds)
        : m_audio(audio), m_name(std::move(name)), m_seconds(seconds) {}

    std::shared_ptr<SoundChannel> play(SoundTransform transform, int times, std::function<void()> onComplete) override {
        // A count of zero or less still plays once.
        const Playing state{m_name, transform, std::max(times, 1)};
        return m_audio.watch(std::make_shared<TimedChannel>(m_audio.m_clock, state, m_seconds), std::move(onComplete));
    }

private:
    SilentAudio& m_audio;
    std::string m_name;
    double m_seconds;
};

std::shared_ptr<Sound> SilentAudio::decode(std::string name, std::string bytes) {
    return std::make_shared<TimedSound>(*this, std::move(name), mp3Seconds(bytes));
}

std::vector<SilentAudio::Playing> SilentAudio::playing() const {
    std::vector<Playing> states;
    // The cast holds because `play` hands over nothing but timed channels.
    for (const auto& channel : channels())
        if (channel->playing())
            states.push_back(static_cast<const TimedChannel&>(*channel).state());
    return states;
}

} // namespace zumbary

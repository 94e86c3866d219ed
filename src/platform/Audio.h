// Plays sounds on channels. A device without sound plays them in silence; they still take their time
// and report their end.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zumbary {

struct SoundTransform {
    double volume = 1; // From 0 to 1.
    double pan = 0;    // From -1, left, to 1, right.
};

// One playing of a sound. The sound plays on when the channel is let go of.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    // False once it has ended or been stopped.
    virtual bool playing() const = 0;
    // A stopped channel reports no completion.
    virtual void stop() = 0;
    virtual void setTransform(SoundTransform transform) = 0;
};

// It must not outlive its Audio.
class Sound {
public:
    virtual ~Sound() = default;

    // Plays from the start, `times` times over. Null if no channel is free.
    virtual std::shared_ptr<SoundChannel> play(SoundTransform transform, int times,
                                               std::function<void()> onComplete) = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    // Reads an MP3 file, on any thread; throws std::runtime_error if it is none. The name is for diagnosis.
    virtual std::shared_ptr<Sound> decode(std::string name, std::string bytes) = 0;
    // Asks a phone to mix the game with other apps' sound and to obey its silent switch. A desktop
    // does the like anyway.
    virtual void useAmbientMode() {}
};

} // namespace zumbary

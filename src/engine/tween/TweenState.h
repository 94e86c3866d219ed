// What the tween clock keeps of one tween. Game code holds a Tween handle instead.
#pragma once

#include "engine/tween/Tween.h"

#include <optional>
#include <vector>

namespace zumbary {

enum class TweenProperty { X, Y, ScaleX, ScaleY, Width, Height, Rotation, Alpha, Variable };

struct TweenState {
    struct Channel {
        TweenProperty property = TweenProperty::Variable;
        double* variable = nullptr;
        double from = 0;
        double to = 0;
        bool thrown = false;
        double velocity = 0;
        double acceleration = 0;
    };

    struct Cue {
        double seconds = 0;
        Callback callback;
    };

    bool live() const { return !over && owner.alive(); }
    void pause(double now);
    void play(double now);
    // When the next thing happens: the start, a cue or the run's end.
    double due() const;
    void readStartValues();
    // Sets the properties to what they are that many seconds into the present run.
    void apply(double seconds);

    Life owner;
    DisplayObject* target = nullptr;
    double begin = 0; // When the present run begins, on the clock.
    double duration = 0;
    std::optional<double> pausedAt;
    long firstTick = 0; // A tween that takes no time waits for this tick, so that it cannot loop within one.
    bool over = false;
    bool started = false;
    bool yoyo = false;
    bool backwards = false;
    bool takesOver = false;
    int repeats = 0;
    Ease ease = Ease::Linear;
    std::vector<Channel> channels;
    std::vector<Cue> cues;
    std::size_t nextCue = 0;
    Callback onUpdate;
    Callback onComplete;
};

} // namespace zumbary

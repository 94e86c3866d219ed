/*
 * Does the arithmetic of one tween: when its next event is due, what its channels are worth at a
 * given time, and how a pause shifts it on the clock. `readStartValues` has to run before `apply`,
 * which reckons from the `from` it stores. `read` and `write` link a channel to a property of the
 * target or to a plain number.
 */
#include "engine/tween/TweenState.h"

#include "engine/display/DisplayObject.h"

namespace zumbary {

namespace {

double read(const TweenState::Channel& channel, const DisplayObject* target) {
    switch (channel.property) {
    case TweenProperty::X: return target->x();
    case TweenProperty::Y: return target->y();
    case TweenProperty::ScaleX: return target->scaleX();
    case TweenProperty::ScaleY: return target->scaleY();
    // Without the sign of a flip: a local width of 50 at scale -2 reads as 100.
    case TweenProperty::Width: return std::abs(target->scaleX()) * target->localBounds().width;
    case TweenProperty::Height: return std::abs(target->scaleY()) * target->localBounds().height;
    case TweenProperty::Rotation: return target->rotation();
    case TweenProperty::Alpha: return target->alpha();
    case TweenProperty::Variable: break;
    }
    return *channel.variable;
}

void write(const TweenState::Channel& channel, DisplayObject* target, double value) {
    switch (channel.property) {
    case TweenProperty::X: return target->setX(value);
    case TweenProperty::Y: return target->setY(value);
    case TweenProperty::ScaleX: return target->setScaleX(value);
    case TweenProperty::ScaleY: return target->setScaleY(value);
    case TweenProperty::Width: return target->setWidth(value);
    case TweenProperty::Height: return target->setHeight(value);
    case TweenProperty::Rotation: return target->setRotation(value);
    case TweenProperty::Alpha: return target->setAlpha(value);
    case TweenProperty::Variable: *channel.variable = value;
    }
}

} // namespace

void TweenState::pause(double now) {
    // A second pause keeps the first moment, so no paused time is lost.
    if (!pausedAt)
        pausedAt = now;
}

void TweenState::play(double now) {
    if (!pausedAt)
        return;
    // Begun at 1, paused at 3 and resumed at 10, the tween now begins at 8 and still has 2 seconds
    // behind it.
    begin += now - *pausedAt;
    pausedAt.reset();
}

double TweenState::due() const {
    if (!started)
        return begin;
    return begin + (nextCue < cues.size() ? cues[nextCue].seconds : duration);
}

void TweenState::readStartValues() {
    for (Channel& channel : channels)
        channel.from = read(channel, target);
}

void TweenState::apply(double seconds) {
    const double progress = duration > 0 ? seconds / duration : 1;
    // A backwards run retraces the same curve: a quarter of the way in, it stands where the
    // forward run stood at 0.75.
    const double share = eased(ease, backwards ? 1 - progress : progress);
    for (const Channel& channel : channels) {
        // Velocity 100 and acceleration 50 give (100 + 50) * 2 = 300 after 2 seconds.
        const double flown = (channel.velocity + channel.acceleration * seconds / 2) * seconds;
        write(channel, target, channel.thrown ? channel.from + flown : std::lerp(channel.from, channel.to, share));
    }
}

} // namespace zumbary

/*
 * Implements the handle through which game code shapes a tween that the clock owns. The setters go
 * through `change`, which edits the shared TweenState if the clock still keeps it, and they return
 * the handle so that calls can be chained. They only record what is wanted; start values are read
 * when the clock starts the tween. The free functions at the end pass on to the TweenClock.
 */
#include "engine/tween/Tween.h"

#include "engine/display/DisplayObject.h"
#include "engine/tween/TweenClock.h"
#include "engine/tween/TweenState.h"

namespace zumbary {

namespace {
// A channel without a variable moves a property of the target. A tween made for a plain owner has
// no target, and reading its start value would follow a null pointer.
void addChannel(TweenState& tween, const TweenState::Channel& channel) {
    if (!channel.variable && !tween.target)
        throw std::logic_error("Only a tween of a display object can move its properties");
    tween.channels.push_back(channel);
}
} // namespace

// A killed tween keeps its state until the clock's next sweep. A change made in between lands on
// that state but has no effect, as the clock passes over what is not live.
template <class Change>
Tween& Tween::change(Change apply) {
    if (const auto state = m_state.lock())
        apply(*state);
    return *this;
}

Tween& Tween::to(TweenProperty property, double value) {
    return change([&](TweenState& tween) { addChannel(tween, {.property = property, .to = value}); });
}

Tween& Tween::x(double value) {
    return to(TweenProperty::X, value);
}

Tween& Tween::y(double value) {
    return to(TweenProperty::Y, value);
}

Tween& Tween::scaleX(double value) {
    return to(TweenProperty::ScaleX, value);
}

Tween& Tween::scaleY(double value) {
    return to(TweenProperty::ScaleY, value);
}

Tween& Tween::width(double value) {
    return to(TweenProperty::Width, value);
}

Tween& Tween::height(double value) {
    return to(TweenProperty::Height, value);
}

Tween& Tween::rotation(double radians) {
    return to(TweenProperty::Rotation, radians);
}

Tween& Tween::alpha(double value) {
    return to(TweenProperty::Alpha, value);
}

Tween& Tween::physics(Point velocity, Point acceleration) {
    return change([&](TweenState& tween) {
        addChannel(
            tween,
            {.property = TweenProperty::X, .thrown = true, .velocity = velocity.x, .acceleration = acceleration.x});
        addChannel(
            tween,
            {.property = TweenProperty::Y, .thrown = true, .velocity = velocity.y, .acceleration = acceleration.y});
    });
}

// Keeps the address and writes through it at each step, so the variable must stay where it is,
// unlike an element of a growing vector.
Tween& Tween::value(double& variable, double to) {
    return change([&](TweenState& tween) { addChannel(tween, {.variable = &variable, .to = to}); });
}

Tween& Tween::delay(double seconds) {
    return change([&](TweenState& tween) {
        if (seconds > 0) {
            // Delays add up: delay(1).delay(0.5) starts 1.5 seconds after creation.
            tween.begin += seconds;
            tween.firstTick = 0;
        }
    });
}

Tween& Tween::repeat(int times) {
    // A repeated tween of no length would be due again at the same moment, and with FOREVER the
    // clock's loop would not end.
    return change([&](TweenState& tween) { tween.repeats = tween.duration > 0 ? times : 0; });
}

Tween& Tween::yoyo() {
    return change([](TweenState& tween) { tween.yoyo = true; });
}

Tween& Tween::takeOver() {
    return change([](TweenState& tween) { tween.takesOver = true; });
}

Tween& Tween::onUpdate(Callback callback) {
    return change([&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween& Tween::onComplete(Callback callback) {
    return change([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

Tween& Tween::at(double seconds, Callback cue) {
    return change([&](TweenState& tween) {
        // A time outside the run is moved to its nearest end: at(5) in a tween of 2 seconds is
        // called at 2, just before the run ends.
        const double time = std::clamp(seconds, 0.0, tween.duration);
        // Inserting behind equal times lets cues of one moment run in the order they were added.
        tween.cues.insert(std::ranges::upper_bound(tween.cues, time, {}, &TweenState::Cue::seconds),
                          {time, std::move(cue)});
    });
}

void Tween::pause() {
    change([](TweenState& tween) { tween.pause(TweenClock::get().now()); });
}

void Tween::play() {
    change([](TweenState& tween) { tween.play(TweenClock::get().now()); });
}

// Only marks the state, so a callback can kill while the clock walks its lists. onComplete is not
// called.
void Tween::kill() {
    change([](TweenState& tween) { tween.over = true; });
}

bool Tween::active() const {
    const auto state = m_state.lock();
    return state && state->live();
}

bool Tween::paused() const {
    return active() && m_state.lock()->pausedAt;
}

bool Tween::waiting() const {
    if (!active())
        return false;
    const auto state = m_state.lock();
    // A paused tween is judged by the moment of its pause: with a delay of 2, paused after 1
    // second, it goes on waiting however late it gets.
    return state->pausedAt.value_or(TweenClock::get().now()) < state->begin;
}

double Tween::elapsed() const {
    if (!active())
        return 0;
    const auto state = m_state.lock();
    return std::clamp(state->pausedAt.value_or(TweenClock::get().now()) - state->begin, 0.0, state->duration);
}

double Tween::duration() const {
    return active() ? m_state.lock()->duration : 0;
}

Tween tween(DisplayObject& target, double seconds, Ease ease) {
    return TweenClock::get().create(target, &target, seconds, ease);
}

Tween tween(const Owner& owner, double seconds, Ease ease) {
    return TweenClock::get().create(owner, nullptr, seconds, ease);
}

// The call is a tween with nothing to move, whose completion runs the callback.
Tween delayedCall(const Owner& owner, double seconds, Callback callback) {
    return tween(owner, seconds).onComplete(std::move(callback));
}

void killTweensOf(const Owner& owner) {
    TweenClock::get().kill(owner);
}

void pauseAllTweens() {
    TweenClock::get().pauseAll();
}

void exemptFromPause(const Owner& owner) {
    TweenClock::get().exemptFromPause(owner);
}

void resumeAllTweens() {
    TweenClock::get().resumeAll();
}

} // namespace zumbary

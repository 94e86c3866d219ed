// Tweens, timelines and delayed calls. Each has an owner and dies with it.
//
//     tween(image, 0.5, Ease::SineOut).x(100).alpha(0).delay(1).onComplete([this] { ... });
//     delayedCall(*this, 0.3, [this] { ... });
//
// A tween reads its start values when it starts, which is never before the next tick. Of two that
// run on one property, the one that started later prevails. What a callback starts counts its time
// from the moment the callback was due, so chains keep their timing however long the frames are.
// Callbacks may start, kill and dispose anything. One that uses an object which the tween's owner
// can outlive must be wrapped in that object's `weak`.
#pragma once

#include "engine/Owner.h"
#include "engine/tween/Ease.h"
#include "platform/Geometry.h"

#include <functional>
#include <memory>

namespace zumbary {

class DisplayObject;
struct TweenState;
enum class TweenProperty;

using Callback = std::function<void()>;

// A handle, free to copy, keep or drop. Once its tween is over, its operations do nothing.
class Tween final {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : m_state(std::move(state)) {}

    // The values to reach, for a tween of a display object.
    Tween& x(double value);
    Tween& y(double value);
    Tween& position(double toX, double toY) { return x(toX).y(toY); }
    Tween& position(Point to) { return position(to.x, to.y); }
    Tween& scaleX(double value);
    Tween& scaleY(double value);
    Tween& scale(double value) { return scaleX(value).scaleY(value); }
    Tween& width(double value);
    Tween& height(double value);
    Tween& rotation(double radians);
    Tween& alpha(double value);
    // Throws the object: units a second, and units a second squared. The ease does not apply.
    Tween& physics(Point velocity, Point acceleration);
    // Moves any number that lives as long as the owner.
    Tween& value(double& variable, double to);

    Tween& delay(double seconds);
    // Runs that many more times, or FOREVER.
    Tween& repeat(int times = FOREVER);
    // Every second run goes backwards.
    Tween& yoyo();
    // On starting, takes its properties away from the owner's running tweens, and kills those left with none.
    Tween& takeOver();
    // Called after each step, also the last.
    Tween& onUpdate(Callback callback);
    Tween& onComplete(Callback callback);
    // Makes the tween a timeline: the cue is called that many seconds into each run.
    Tween& at(double seconds, Callback cue);

    void pause();
    void play();
    void kill();

    // Neither complete nor killed; it may be waiting or paused.
    bool active() const;
    bool paused() const;
    // Its delay has not yet run out.
    bool waiting() const;
    // Seconds of the present run that have passed, and of a whole run; 0 once the tween is over.
    double elapsed() const;
    double duration() const;

private:
    template <class Change>
    Tween& change(Change apply);
    Tween& to(TweenProperty property, double value);

    std::weak_ptr<TweenState> m_state;
};

Tween tween(DisplayObject& target, double seconds, Ease ease = Ease::QuadOut);
// A tween of plain numbers (`value`), a clock (`onUpdate`) or a timeline (`at`).
Tween tween(const Owner& owner, double seconds, Ease ease = Ease::QuadOut);
// A delay of 0 runs on the next frame.
Tween delayedCall(const Owner& owner, double seconds, Callback callback);

// Kills the owner's tweens and delayed calls; not its Timers, nor those of its children or parts.
void killTweensOf(const Owner& owner);
// Holds every tween, call and timer that exists now. Those made afterwards run.
void pauseAllTweens();
// Spares those of this owner and of its parts, such as its Timers: for what must go on under a pause.
void exemptFromPause(const Owner& owner);
// Resumes everything, also what was paused singly.
void resumeAllTweens();

} // namespace zumbary

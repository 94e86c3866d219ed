// Runs all tweens and delayed calls. Within a tick it takes their starts, cues and ends in the order
// of their exact times, and only then moves what is still running to the tick's end.
#pragma once

#include "engine/Instance.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace zumbary {

class TweenClock final : public Instance<TweenClock> {
public:
    TweenClock();
    ~TweenClock();

    void advance(double seconds);
    // Seconds since the start; inside a callback, the moment at which that was due.
    double now() const { return m_now; }
    // The tweens, calls and timers that are still to finish.
    int count() const;

    Tween create(const Owner& owner, DisplayObject* target, double seconds, Ease ease);
    void kill(const Owner& owner);
    void pauseAll();
    void exemptFromPause(const Owner& owner) { m_exempt.push_back(owner.life()); }
    void resumeAll();

private:
    std::shared_ptr<TweenState> nextDue(double until) const;
    void start(const std::shared_ptr<TweenState>& tween);
    void takeOver(const TweenState& tween);
    void endRun(TweenState& tween);

    std::vector<std::shared_ptr<TweenState>> m_tweens;  // In the order of creation.
    std::vector<std::shared_ptr<TweenState>> m_running; // Those with something to move, in the order of starting.
    std::vector<Life> m_exempt;
    double m_now = 0;
    long m_tick = 0;
};

} // namespace zumbary

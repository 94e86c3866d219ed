/*
 * Owns the tween states and moves time forward one frame at a time. `advance` keeps asking
 * `nextDue` for the earliest start, cue or run end within the frame, sets the clock to that moment
 * and carries it out, so a tween created in a callback begins at the exact time. Then it moves the
 * tweens in m_running and drops the finished ones. Kills and pauses only mark a state, and both
 * passes check the marks before they act.
 */
#include "engine/tween/TweenClock.h"

#include "engine/tween/TweenState.h"

namespace zumbary {

namespace {
// Times closer than this are the same moment: sums of frame times are never exact.
constexpr double INSTANT = 1e-7;
} // namespace

TweenClock::TweenClock() = default;
TweenClock::~TweenClock() = default;

Tween TweenClock::create(const Owner& owner, DisplayObject* target, double seconds, Ease ease) {
    const auto& tween = m_tweens.emplace_back(std::make_shared<TweenState>());
    tween->owner = owner.life();
    tween->target = target;
    tween->begin = m_now;
    tween->ease = ease;
    if (seconds > INSTANT)
        tween->duration = seconds;
    else
        tween->firstTick = m_tick + 1;
    return Tween(tween);
}

void TweenClock::advance(double seconds) {
    ++m_tick;
    const double end = m_now + seconds;
    // Asked afresh after each event, as a callback may add, kill or pause tweens and so change
    // what comes next.
    while (const auto tween = nextDue(end)) {
        // A call held back to this tick can be due before m_now, and `nextDue` looks slightly past
        // `end`; the clamp keeps time from running backwards or too far.
        m_now = std::clamp(tween->due(), m_now, end);
        if (!tween->started)
            start(tween);
        else if (tween->nextCue < tween->cues.size())
            tween->cues[tween->nextCue++].callback();
        else
            endRun(*tween);
    }
    m_now = end;

    // Callbacks only ever add to m_tweens, so this list stays as it is meanwhile.
    for (const auto& tween : m_running) {
        // Checked at each one's turn, for an onUpdate earlier in this pass may have killed or
        // paused it.
        if (!tween->live() || tween->pausedAt)
            continue;
        tween->apply(std::clamp(m_now - tween->begin, 0.0, tween->duration));
        if (tween->onUpdate)
            tween->onUpdate();
    }

    const auto finished = [](const auto& tween) { return !tween->live(); };
    std::erase_if(m_running, finished);
    // A callback may own objects whose disposal starts tweens, so none is destroyed while the list is being edited.
    std::vector<std::shared_ptr<TweenState>> dropped;
    // The pointer that emplace_back returns is not null, so the condition stays true while the
    // state is saved.
    std::erase_if(m_tweens, [&](const auto& tween) { return finished(tween) && dropped.emplace_back(tween); });
}

// At one moment the older tween goes first, but a start waits for the ends, whose values it is to read.
std::shared_ptr<TweenState> TweenClock::nextDue(double until) const {
    const std::shared_ptr<TweenState>* next = nullptr;
    double earliest = until + 3 * INSTANT;
    for (const auto& tween : m_tweens) {
        // An older start at 2.0 counts as 2.00000015, so a younger end at 2.0 is more than INSTANT
        // earlier and goes first.
        const double due = tween->due() + (tween->started || tween->channels.empty() ? 0 : 1.5 * INSTANT);
        if (due < earliest - INSTANT && !tween->pausedAt && tween->firstTick <= m_tick && tween->live()) {
            next = &tween;
            earliest = due;
        }
    }
    return next ? *next : nullptr;
}

void TweenClock::start(const std::shared_ptr<TweenState>& tween) {
    // Must come before the tween joins m_running, or it would find its own channels there and take
    // them away.
    if (tween->takesOver)
        takeOver(*tween);
    tween->started = true;
    tween->readStartValues();
    if (!tween->channels.empty() || tween->onUpdate)
        m_running.push_back(tween);
}

void TweenClock::takeOver(const TweenState& tween) {
    const auto contested = [&](const TweenState::Channel& theirs) {
        return std::ranges::any_of(tween.channels, [&](const TweenState::Channel& ours) {
            // Plain numbers share the property Variable, so their addresses tell them apart.
            return ours.property == theirs.property && ours.variable == theirs.variable;
        });
    };
    for (const auto& other : m_running)
        if (other->owner == tween.owner && std::erase_if(other->channels, contested) > 0 && other->channels.empty())
            other->over = true;
}

void TweenClock::endRun(TweenState& tween) {
    // FOREVER is -1: not 0, so the tween goes on, and not above 0, so it is not counted down.
    if (tween.repeats != 0) {
        if (tween.repeats > 0)
            --tween.repeats;
        // The next run begins where this one was due to end. With runs of 0.5 from 2.0 and a frame
        // ending at 2.6, it begins at 2.5 and is moved to 0.1.
        tween.begin += tween.duration;
        tween.backwards = tween.yoyo && !tween.backwards;
        tween.nextCue = 0;
        return;
    }

    tween.apply(tween.duration);
    if (tween.onUpdate)
        tween.onUpdate();
    // onUpdate may have killed the tween or disposed of its owner, and then onComplete must not
    // follow.
    const bool completes = tween.live();
    tween.over = true;
    if (completes && tween.onComplete)
        tween.onComplete();
}

int TweenClock::count() const {
    return static_cast<int>(std::ranges::count_if(m_tweens, &TweenState::live));
}

void TweenClock::kill(const Owner& owner) {
    for (const auto& tween : m_tweens)
        if (tween->owner == owner.life())
            tween->over = true;
}

void TweenClock::pauseAll() {
    for (const auto& tween : m_tweens)
        if (std::ranges::none_of(m_exempt, [&](const Life& whole) { return tween->owner.isPartOf(whole); }))
            tween->pause(m_now);
}

void TweenClock::resumeAll() {
    for (const auto& tween : m_tweens)
        tween->play(m_now);
}

} // namespace zumbary

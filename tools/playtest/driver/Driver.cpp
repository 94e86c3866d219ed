/*
 * Turns a player's actions into engine events and frames. locate() and expect() rest on
 * waitUntil(), which asks its condition and then steps, and a tap is a drag that goes nowhere.
 * Nothing is remembered between calls: a target is looked up on the stage anew each time.
 */
#include "playtest/driver/Driver.h"

#include "headless/HeadlessPlatform.h"

namespace zumbary {

namespace {

constexpr double TAP_SECONDS = 0.05;
// A target is at rest once it has moved by no more than this in each of a few frames. It may bob or pulse.
constexpr double REST_PIXELS = 2;
constexpr int REST_FRAMES = 3;

} // namespace

void Driver::wait(double seconds) {
    for (long frames = HeadlessPlatform::framesIn(seconds); frames > 0 && running(); --frames)
        step();
}

bool Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
    // Counts down to 0 inclusive, so the condition is asked once even when no frames are granted.
    for (long frames = HeadlessPlatform::framesIn(seconds); running() && frames >= 0; --frames) {
        if (condition())
            return true;
        step();
    }
    return false;
}

void Driver::touch(TouchPhase phase, Point position, int finger) {
    engine().touch({finger, phase, position});
}

void Driver::tap(Point position) {
    drag(position, position, TAP_SECONDS);
}

std::optional<Point> Driver::touchPointOf(const Target& target) {
    // A sighting that cannot take a touch is passed over for the next one.
    for (const Sighting& sighting : findOnScreen(stage(), target))
        if (const auto point = touchPoint(stage(), sighting))
            return point;
    return std::nullopt;
}

Point Driver::locate(const Target& target) {
    std::optional<Point> point;
    int framesAtRest = 0;
    // Each call compares the target's place with that of the frame before, so three frames at rest
    // need four sightings. Movements of 1, 2 and 1 pixels will do; one of 3, or a frame without
    // the target, starts the count again.
    const bool ready = waitUntil([&] {
        const auto before = std::exchange(point, touchPointOf(target));
        const bool atRest = point && before && std::hypot(point->x - before->x, point->y - before->y) <= REST_PIXELS;
        framesAtRest = atRest ? framesAtRest + 1 : 0;
        return framesAtRest >= REST_FRAMES;
    });
    if (!ready)
        throw std::runtime_error(target.describe() + (shows(target) ? " cannot be touched" : " is not on screen"));
    return *point;
}

bool Driver::tapIfShown(const Target& target) {
    const auto point = touchPointOf(target);
    if (point)
        drag(*point, *point, 0);
    return point.has_value();
}

void Driver::drag(Point from, Point to, double seconds) {
    touch(TouchPhase::Began, from);
    // At least one frame passes between the press and the release, even for 0 seconds.
    const long frames = std::max(1L, HeadlessPlatform::framesIn(seconds));
    for (long frame = 1; frame <= frames; ++frame) {
        step();
        // The game may quit in any frame, and engine() may throw after that, so the release is
        // left out.
        if (!running())
            return;
        if (from != to)
            touch(TouchPhase::Moved, from + (to - from) * (double(frame) / frames));
    }
    touch(TouchPhase::Ended, to);
    step();
}

void Driver::key(Key key) {
    engine().keyDown(key);
    step();
}

void Driver::background() {
    engine().deactivate();
    step();
}

void Driver::foreground() {
    engine().activate();
    step();
}

void Driver::expect(const Target& target) {
    if (!waitUntil([&] { return shows(target); }))
        throw std::runtime_error(target.describe() + (running() ? " is not on screen" : ": the game has quit"));
}

bool Driver::shows(const Target& target) {
    // running() comes first, because a game that has quit may have no stage to ask for.
    return running() && !findOnScreen(stage(), target).empty();
}

std::vector<std::string> Driver::texts() {
    return running() ? textsOnScreen(stage()) : std::vector<std::string>();
}

} // namespace zumbary

#include "playtest/driver/Playtest.h"

#include "app/ZumbaryApp.h"
#include "desktop/graphics/PictureFile.h"

namespace zumbary {

namespace {

constexpr double TAP_SECONDS = 0.05;
// A target is at rest once it has moved by no more than this in each of a few frames. It may bob or pulse.
constexpr double REST_PIXELS = 2;
constexpr int REST_FRAMES = 3;

} // namespace

Playtest::Playtest(PlaytestOptions options) : m_options(std::move(options)) {
    if (m_options.game.dataDir.empty())
        m_options.game.dataDir = m_ownFolder.emplace().path();
    start(m_options.epochSeconds * 1000);
}

Playtest::~Playtest() = default;

void Playtest::start(std::int64_t epochMs) {
    m_platform.reset();
    m_platform = std::make_unique<HeadlessPlatform>(m_options.game);
    m_platform->clock().setEpochMs(epochMs);
    if (m_options.log)
        m_platform->echoLog(*m_options.log);
    m_app = std::make_unique<ZumbaryApp>(*m_platform, AppOptions{m_options.seed, m_options.game.gateway});
}

void Playtest::quit() {
    if (running())
        engine().deactivate();
    m_app.reset();
}

void Playtest::restart(double secondsAway) {
    quit();
    ++m_options.seed; // A second run is not a replay of the first.
    start(m_platform->clock().epochMs() + std::llround(secondsAway * 1000));
}

Engine& Playtest::engine() {
    if (!running())
        throw std::runtime_error("the game has quit");
    return m_app->engine();
}

void Playtest::step() {
    if (!running())
        return;
    m_platform->step(engine());
    if (m_platform->quitRequested())
        quit();
}

void Playtest::wait(double seconds) {
    for (long frames = HeadlessPlatform::framesIn(seconds); frames > 0 && running(); --frames)
        step();
}

bool Playtest::waitUntil(const std::function<bool()>& condition, double seconds) {
    for (long frames = HeadlessPlatform::framesIn(seconds); running() && frames >= 0; --frames) {
        if (condition())
            return true;
        step();
    }
    return false;
}

void Playtest::touch(TouchPhase phase, Point position, int finger) {
    engine().touch({finger, phase, position});
}

void Playtest::tap(Point position) {
    drag(position, position, TAP_SECONDS);
}

std::optional<Point> Playtest::touchPointOf(const Target& target) {
    for (const Sighting& sighting : findOnScreen(stage(), target))
        if (const auto point = touchPoint(stage(), sighting))
            return point;
    return std::nullopt;
}

void Playtest::tap(const Target& target) {
    std::optional<Point> point;
    int framesAtRest = 0;
    const bool ready = waitUntil([&] {
        const auto before = std::exchange(point, touchPointOf(target));
        const bool atRest = point && before && std::hypot(point->x - before->x, point->y - before->y) <= REST_PIXELS;
        framesAtRest = atRest ? framesAtRest + 1 : 0;
        return framesAtRest >= REST_FRAMES;
    });
    if (!ready)
        throw std::runtime_error(target.describe() + (shows(target) ? " cannot be touched" : " is not on screen"));
    tap(*point);
}

void Playtest::drag(Point from, Point to, double seconds) {
    touch(TouchPhase::Began, from);
    const long frames = std::max(1L, HeadlessPlatform::framesIn(seconds));
    for (long frame = 1; frame <= frames; ++frame) {
        step();
        if (!running())
            return;
        if (from != to)
            touch(TouchPhase::Moved, from + (to - from) * (double(frame) / frames));
    }
    touch(TouchPhase::Ended, to);
    step();
}

void Playtest::key(Key key) {
    engine().keyDown(key);
    step();
}

void Playtest::background() {
    engine().deactivate();
    step();
}

void Playtest::foreground() {
    engine().activate();
    step();
}

void Playtest::expect(const Target& target) {
    if (!waitUntil([&] { return shows(target); }))
        throw std::runtime_error(target.describe() + (running() ? " is not on screen" : ": the game has quit"));
}

bool Playtest::shows(const Target& target) {
    return running() && !findOnScreen(stage(), target).empty();
}

std::vector<std::string> Playtest::texts() {
    return running() ? textsOnScreen(stage()) : std::vector<std::string>();
}

void Playtest::shot(const std::filesystem::path& png) {
    writePng(capture(), png);
}

} // namespace zumbary

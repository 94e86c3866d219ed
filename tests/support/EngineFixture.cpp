/*
 * Rebuilds the platform and engine over one data folder and moves them on frame by frame; a tap is
 * two touches and so takes two frames.
 */
#include "support/EngineFixture.h"

namespace zumbary {

void EngineFixture::restartEngine(GameOptions options) {
    constexpr std::uint64_t SEED = 1;
    // There is no platform yet on the first call, which comes from the constructor.
    const std::int64_t now = m_platform ? m_platform->clock().epochMs() : VirtualClock::DEFAULT_EPOCH_MS;
    // The engine was built on the platform, so it goes first.
    m_engine.reset();
    m_platform.reset();

    options.dataDir = m_dataFolder.path();
    m_platform = std::make_unique<HeadlessPlatform>(options);
    m_platform->clock().setEpochMs(now);
    m_engine = std::make_unique<Engine>(*m_platform, SEED);
}

void EngineFixture::wait(double seconds) {
    for (long frames = HeadlessPlatform::framesIn(seconds); frames > 0; --frames)
        step();
}

bool EngineFixture::waitUntil(const std::function<bool()>& condition, double seconds) {
    return m_platform->runUntil(*m_engine, condition, seconds);
}

void EngineFixture::touch(TouchPhase phase, Point position, int finger) {
    m_engine->touch({finger, phase, position});
    step();
}

void EngineFixture::tap(Point position) {
    touch(TouchPhase::Began, position);
    touch(TouchPhase::Ended, position);
}

} // namespace zumbary

/*
 * Owns the platform and the application on it, and carries both through start, frames, quit and
 * restart. The game counts as running as long as m_app exists. quit() destroys only the
 * application; the platform stays until the next start(), so its clock can still be read.
 */
#include "playtest/driver/Playtest.h"

#include "app/ZumbaryApp.h"
#include "desktop/graphics/PictureFile.h"
#include "model/Model.h"
#include "model/profile/ZumbaryPlayer.h"

namespace zumbary {

void prepareSave(const PlaytestOptions& options, const std::function<void(ZumbaryPlayer&)>& change) {
    HeadlessPlatform platform({.dataDir = options.game.dataDir});
    platform.clock().setEpochMs(options.epochSeconds * 1000);
    const Engine engine(platform, options.seed);
    const Model model;
    ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    // Loaded first, so that the change is made to what the folder already holds.
    player.LoadGameData();
    change(player);
    player.saveNow();
}

Playtest::Playtest(PlaytestOptions options) : m_options(std::move(options)) {
    if (m_options.game.dataDir.empty())
        m_options.game.dataDir = m_ownFolder.emplace().path();
    start(m_options.epochSeconds * 1000);
}

Playtest::~Playtest() = default;

void Playtest::start(std::int64_t epochMs) {
    // The old platform goes before the new one is made; the assignment alone would have both alive
    // for a moment.
    m_platform.reset();
    m_platform = m_options.makePlatform(m_options.game);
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
    // The old platform's clock is read before start() destroys it. Nine hours away add 32400000
    // ms.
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
    ++m_frames;
    m_platform->step(engine());
    // Looked at only after the frame, so the application is not destroyed while it is still in its
    // own step.
    if (m_platform->quitRequested())
        quit();
}

void Playtest::explainingFailure(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        std::string report = std::string(error.what()) + "\nTexts on screen:";
        for (const std::string& shown : texts())
            report += '\n' + shown;
        throw std::runtime_error(report);
    }
}

void Playtest::shot(const std::filesystem::path& png) {
    writePng(capture(), png);
}

} // namespace zumbary

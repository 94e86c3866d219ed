// The real application on the headless platform, to be played as fast as the machine allows. There can be
// one Playtest at a time.
#pragma once

#include "headless/HeadlessPlatform.h"
#include "headless/TempFolder.h"
#include "playtest/driver/Driver.h"

namespace zumbary {

class ZumbaryApp;
class ZumbaryPlayer;

struct PlaytestOptions {
    GameOptions game; // With no data folder named, the playtest has a temporary one.
    std::uint64_t seed = 1;
    std::int64_t epochSeconds = VirtualClock::DEFAULT_EPOCH_MS / 1000;
    std::ostream* log = nullptr; // Where the platform's log is printed, if anywhere.
    // For a subclass that has a service of its own.
    std::function<std::unique_ptr<HeadlessPlatform>(const GameOptions&)> makePlatform = [](const GameOptions& options) {
        return std::make_unique<HeadlessPlatform>(options);
    };
};

// Changes the profile in the options' data folder, or begins one, as an earlier run of the game might have. No game
// may be running.
void prepareSave(const PlaytestOptions& options, const std::function<void(ZumbaryPlayer&)>& change);

class Playtest final : public Driver {
public:
    // Starts the game.
    explicit Playtest(PlaytestOptions options);
    ~Playtest() override;

    // As closing the window does. The game may also quit by itself.
    void quit();
    bool running() const override { return m_app != nullptr; }
    // Quits, and starts again on the same data folder after that many seconds away.
    void restart(double secondsAway = 0);

    const std::string& dataFolder() const { return m_options.game.dataDir; }

    // The platform of the latest start, also after the game has quit.
    HeadlessPlatform& platform() { return *m_platform; }
    Engine& engine() override;
    void step() override;
    // The game time of all its runs.
    double secondsPlayed() const { return m_frames * HeadlessPlatform::FRAME_SECONDS; }

    // Does the work. If that throws, the error is passed on with the texts on screen added to its message.
    void explainingFailure(const std::function<void()>& work);

    Bitmap capture() { return m_platform->capture(engine()); }
    void shot(const std::filesystem::path& png);

private:
    void start(std::int64_t epochMs);

    PlaytestOptions m_options;
    std::optional<TempFolder> m_ownFolder;
    std::unique_ptr<HeadlessPlatform> m_platform;
    std::unique_ptr<ZumbaryApp> m_app;
    long m_frames = 0;
};

} // namespace zumbary

// The real application on the headless platform, played as a person would: by touches and keys, going by
// what is on screen. Time passes only inside these operations, as fast as the machine allows. One that
// cannot be carried out throws std::runtime_error. There can be one Playtest at a time.
#pragma once

#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "headless/HeadlessPlatform.h"
#include "headless/TempFolder.h"
#include "playtest/driver/Sight.h"

namespace zumbary {

class ZumbaryApp;

struct PlaytestOptions {
    GameOptions game; // With no data folder named, the playtest has a temporary one.
    std::uint64_t seed = 1;
    std::int64_t epochSeconds = VirtualClock::DEFAULT_EPOCH_MS / 1000;
    std::ostream* log = nullptr; // Where the platform's log is printed, if anywhere.
};

class Playtest final {
public:
    // How long, in seconds of game time, an operation waits for what it needs.
    static constexpr double PATIENCE = 60;

    // Starts the game.
    explicit Playtest(PlaytestOptions options);
    ~Playtest();

    // As closing the window does. The game may also quit by itself.
    void quit();
    bool running() const { return m_app != nullptr; }
    // Quits, and starts again on the same data folder after that many seconds away.
    void restart(double secondsAway = 0);

    // The platform of the latest start, also after the game has quit.
    HeadlessPlatform& platform() { return *m_platform; }
    Engine& engine();
    Stage& stage() { return engine().stage(); }

    // One frame.
    void step();
    void wait(double seconds);
    // False if the time ran out or the game quit first.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds = PATIENCE);

    // One event of one finger; no time passes.
    void touch(TouchPhase phase, Point position, int finger = 0);
    void tap(Point position);
    // Waits for the target to be on screen, at rest and able to take the touch. Of several, the first drawn.
    void tap(const Target& target);
    void drag(Point from, Point to, double seconds);
    void key(Key key);
    void background();
    void foreground();

    // Waits for the target to be on screen.
    void expect(const Target& target);
    bool shows(const Target& target);
    std::vector<std::string> texts();
    // The first object of a class that is on screen; null if there is none.
    template <class T>
    T* find() {
        for (const Sighting& sighting : objectsOnScreen(stage()))
            if (auto* found = dynamic_cast<T*>(sighting.object))
                return found;
        return nullptr;
    }

    Bitmap capture() { return m_platform->capture(engine()); }
    void shot(const std::filesystem::path& png);

private:
    void start(std::int64_t epochMs);
    std::optional<Point> touchPointOf(const Target& target);

    PlaytestOptions m_options;
    std::optional<TempFolder> m_ownFolder;
    std::unique_ptr<HeadlessPlatform> m_platform;
    std::unique_ptr<ZumbaryApp> m_app;
};

} // namespace zumbary

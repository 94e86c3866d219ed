// Plays a running game as a person would: by touches and keys, going by what is on screen. Time passes only
// inside these operations. One that cannot be carried out throws std::runtime_error. A subclass supplies
// the game and its frames.
#pragma once

#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "playtest/driver/Sight.h"

namespace zumbary {

class Driver {
public:
    // How long, in seconds of game time, an operation waits for what it needs.
    static constexpr double PATIENCE = 60;

    virtual ~Driver() = default;

    virtual bool running() const = 0;
    virtual Engine& engine() = 0;
    Stage& stage() { return engine().stage(); }

    // One frame.
    virtual void step() = 0;
    void wait(double seconds);
    // False if the time ran out or the game quit first.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds = PATIENCE);

    // One event of one finger; no time passes.
    virtual void touch(TouchPhase phase, Point position, int finger = 0);
    void tap(Point position);
    // Waits for the target to be on screen, at rest and able to take the touch. Of several, the first drawn.
    Point locate(const Target& target);
    void tap(const Target& target) { tap(locate(target)); }
    // Taps within one frame, and only if the target can take the touch just now.
    bool tapIfShown(const Target& target);
    void drag(Point from, Point to, double seconds);
    void key(Key key);
    void background();
    void foreground();

    // Waits for the target to be on screen.
    void expect(const Target& target);
    bool shows(const Target& target);
    // Where a touch would reach the target just now, if anywhere.
    std::optional<Point> touchPointOf(const Target& target);
    std::vector<std::string> texts();
    // The first object of a class that is on screen; null if there is none.
    template <class T>
    T* find() {
        for (const Sighting& sighting : objectsOnScreen(stage()))
            if (auto* found = dynamic_cast<T*>(sighting.object))
                return found;
        return nullptr;
    }
};

} // namespace zumbary

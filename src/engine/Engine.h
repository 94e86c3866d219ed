// Everything a running game needs that is not the game: the platform, the one random generator, the
// tween clock and the stage. Its host calls `advance` and `render` for each frame and passes input
// on. It must outlive every display object, texture and timer.
#pragma once

#include "engine/Instance.h"
#include "engine/Random.h"
#include "platform/Input.h"

#include <cstdint>
#include <memory>

namespace zumbary {

class Fonts;
class Graveyard;
class Platform;
class Stage;
class TweenClock;
enum class Redraw;

class Engine final : public Instance<Engine> {
public:
    Engine(Platform& platform, std::uint64_t seed);
    ~Engine();

    Platform& platform() const { return m_platform; }
    Random& random() { return m_random; }
    TweenClock& tweens() const { return *m_tweens; }
    Stage& stage() const { return *m_stage; }

    // One frame: the platform's results, then tweens and timers, then the stage's own animations.
    // What was disposed meanwhile is freed at its end.
    void advance(double seconds);
    // Draws the stage, but for a picture that `redraw` lets off as the same as the last one drawn.
    // Returns whether it drew; showing the picture is the host's business.
    bool render(Redraw redraw);

    void touch(const TouchInput& input);
    // Positive notches scroll towards the top.
    void wheel(Point position, double notches);
    // These four reach the game as events on the stage. Activation and deactivation alternate.
    void keyDown(Key key);
    void activate();
    void deactivate();
    void resize();
    bool active() const { return m_active; }

    // Disposes and frees all that is on the stage, for an application to call before it destroys
    // what its display objects rely on.
    void clearStage();

private:
    Platform& m_platform;
    Random m_random;
    bool m_active = true;
    std::unique_ptr<Graveyard> m_graveyard;
    std::unique_ptr<Fonts> m_fonts;
    std::unique_ptr<TweenClock> m_tweens;
    std::unique_ptr<Stage> m_stage;
};

} // namespace zumbary

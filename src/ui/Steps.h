// The steps of a scene, which are member functions of its class. Each names the one that follows it and when;
// a tap can bring that forward.
#pragma once

#include "engine/tween/Timer.h"

namespace zumbary {

template <class Scene>
class Steps final {
public:
    using Step = void (Scene::*)();

    explicit Steps(Scene& scene) : m_scene(scene), m_timer(scene, [this] { runNext(); }) {}

    void then(double seconds, Step step) {
        m_next = step;
        m_timer.start(seconds);
    }
    bool nextIs(Step step) const { return m_timer.pending() && m_next == step; }
    void runNext() {
        m_timer.cancel();
        (m_scene.*m_next)();
    }
    void cancel() { m_timer.cancel(); }

private:
    Scene& m_scene;
    Timer m_timer;
    Step m_next = nullptr;
};

} // namespace zumbary

// Runs an engine in the window until the player, a signal or the game ends it. It turns SDL's events
// into the engine's input and runs 60 frames a second, drawing those whose picture has changed, and any
// that the window needs because it has been uncovered or resized. While the window is inactive, time
// goes on at a slow tick, and the picture is drawn only when the window needs it.
#pragma once

#include "desktop/WindowPlatform.h"
#include "platform/Input.h"

#include <map>

namespace zumbary {

class Engine;

class MainLoop final {
public:
    MainLoop(WindowPlatform& platform, Engine& engine) : m_platform(platform), m_engine(engine) {}

    // The engine is left deactivated.
    void run();

private:
    void draw();
    void waitForNextFrame();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void mouse(TouchPhase phase, int x, int y);
    void finger(TouchPhase phase, const SDL_TouchFingerEvent& event);
    void touch(int id, TouchPhase phase, Point shares);

    WindowPlatform& m_platform;
    Engine& m_engine;
    double m_nextFrame = 0;
    bool m_stale = true; // The window must be drawn, even if it is inactive or its picture is unchanged.
    Point m_pointer;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> m_fingers;
    int m_lastFingerId = 0;
};

} // namespace zumbary

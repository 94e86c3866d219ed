// The application on the player's own platform, with its window, sound, background thread and disk, but
// driven frame by frame, a sixtieth of a second each, as fast as they can be drawn. It times every frame.
#pragma once

#include "app/ZumbaryApp.h"
#include "desktop/WindowPlatform.h"
#include "playtest/driver/Driver.h"

namespace zumbary {

class TimedGame final : public Driver {
public:
    // In milliseconds. The game's own work is input, tweens, the tree and batching, and the making of any
    // textures: all but handing the batches to SDL and showing them.
    struct Frame {
        double ownWork = 0;     // Of the app's thread on the processor.
        double ownWorkWall = 0; // Real time, so with any wait for the disk, or for a busy machine.
        double whole = 0;       // Real time, with the showing.
        double direct = 0;      // Real time for handing the same triangles to SDL once more, and showing them.
        int drawCalls = 0;
    };

    explicit TimedGame(const GameOptions& options);

    bool running() const override { return !m_platform.quitRequested(); }
    Engine& engine() override { return m_app.engine(); }
    void step() override;
    void touch(TouchPhase phase, Point position, int finger) override;

    // The frames since the last call, but for those that the loading banner covered.
    std::vector<Frame> takeFrames() { return std::exchange(m_frames, {}); }
    // Whether `Frame::direct` is measured, which doubles the time that a frame takes.
    void setComparing(bool comparing) { m_comparing = comparing; }

private:
    void timeOwnWork(const std::function<void()>& work);

    WindowPlatform m_platform;
    ZumbaryApp m_app;
    Frame m_frame;
    std::vector<Frame> m_frames;
    bool m_comparing = false;
};

} // namespace zumbary

// The ground for a test below the whole application: an engine on the headless platform, with a data
// folder of its own and a clock that moves only in `wait`. Derive a fixture from it; that one's members
// are destroyed before the engine.
#pragma once

#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "headless/HeadlessPlatform.h"
#include "headless/TempFolder.h"

#include <gtest/gtest.h>

namespace zumbary {

class EngineFixture : public testing::Test {
protected:
    // The options' data folder is replaced by the test's own.
    explicit EngineFixture(const GameOptions& options = {}) { restartEngine(options); }

    // A new platform and engine on the same data folder, with the date going on from where it was.
    // Whatever uses the old ones must be gone.
    void restartEngine(GameOptions options = {});

    HeadlessPlatform& platform() { return *m_platform; }
    Engine& engine() { return *m_engine; }
    Stage& stage() { return m_engine->stage(); }
    const TempFolder& dataFolder() const { return m_dataFolder; }

    // One frame, of any length.
    void step(double seconds = HeadlessPlatform::FRAME_SECONDS) { m_platform->step(*m_engine, seconds); }
    // In frames of a sixtieth of a second.
    void wait(double seconds);
    // Runs frames until the condition holds. False if it does not within the time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds = 60);

    // Each is followed by one frame.
    void touch(TouchPhase phase, Point position, int finger = 0);
    void tap(Point position);
    void tap(const DisplayObject& object) { tap(object.stageBounds().centre()); }

    // The stage as real OpenGL draws it. `writePng` in desktop/graphics/PictureFile.h makes a file of it.
    Bitmap capture() { return m_platform->capture(*m_engine); }

private:
    TempFolder m_dataFolder;
    std::unique_ptr<HeadlessPlatform> m_platform;
    std::unique_ptr<Engine> m_engine;
};

} // namespace zumbary

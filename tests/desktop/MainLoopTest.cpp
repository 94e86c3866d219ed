/*
 * Runs the real main loop in an offscreen window, with SDL events pushed by the test. One test
 * queues its events before the loop starts and compares what the stage's listeners hear. The other
 * feeds events in between frames and notes which pictures were drawn. Both end the loop with
 * SDL_QUIT, without which run() would not return.
 */
#include "desktop/MainLoop.h"
#include "engine/Engine.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "headless/TempFolder.h"

#include <gmock/gmock.h>

namespace zumbary {
namespace {

// SDL copies the event into its queue, so a local one will do.
void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

// An engine in a window of 200 by 200 pixels that no one sees.
class MainLoopTest : public testing::Test {
protected:
    static GameOptions offscreen(const TempFolder& folder) {
        // The fixture calls this while constructing the platform, so the hint is in place before
        // the window exists. The folder is declared first because the platform's options refer to
        // it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        return {.device = "android-200x200", .dataDir = folder.path()};
    }

    const TempFolder folder;
    WindowPlatform platform{offscreen(folder)};
    Engine engine{platform, 1};
    Stage& stage = engine.stage();
};

TEST_F(MainLoopTest, TurnsTheWindowsEventsIntoTheEngines) {
    // The quad reaches far beyond the stage, so that a touch outside the stage still has something
    // to hit.
    stage.tree().add<Quad>(1000, 1000, 0).setPosition(-500, -500);

    std::vector<std::string> seen;
    stage.addTouchListener(stage, [&](const Touch& touch) {
        // The words stand in the order of the phase's values, as the phase is their index.
        seen.push_back(std::array{"began ", "moved ", "ended "}[int(touch.phase)] +
                       std::to_string(std::lround(touch.position.x)));
    });
    stage.addEventListener(Event::KEY_DOWN, stage,
                           [&](Event& event) { seen.emplace_back(event.get<Key>() == Key::Back ? "back" : "menu"); });
    for (const auto type : {Event::ACTIVATE, Event::DEACTIVATE})
        stage.addEventListener(type, stage, [&](Event& event) { seen.emplace_back(event.type); });

    const auto click = [](Uint8 button, Uint8 state, int x) {
        const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        push({.button = {.type = type, .button = button, .state = state, .x = x, .y = 100}});
    };
    const auto moveTo = [](int x) { push({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = 100}}); };
    const auto press = [](SDL_Keycode key, Uint8 repeat) {
        push({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}}});
    };

    // The stage is now twice its size, between bars of 100 pixels.
    SDL_SetWindowSize(&platform.window().get(), 600, 400);
    // Stage x is (window x - 100) / 2, so 120 gives 10, 300 gives 100 and 80 gives -10. A press in
    // the side bar starts no touch, but a touch begun on the stage may end there. Moves without a
    // press, the right button and repeated keys stay silent.
    moveTo(300);
    click(SDL_BUTTON_RIGHT, SDL_PRESSED, 300);
    click(SDL_BUTTON_LEFT, SDL_PRESSED, 50);
    click(SDL_BUTTON_LEFT, SDL_RELEASED, 50);
    click(SDL_BUTTON_LEFT, SDL_PRESSED, 120);
    moveTo(300);
    click(SDL_BUTTON_LEFT, SDL_RELEASED, 80);
    press(SDLK_ESCAPE, 0);
    press(SDLK_ESCAPE, 1);
    press(SDLK_F1, 0);
    for (const Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED})
        push({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    push({.type = SDL_QUIT});
    MainLoop(platform, engine).run();

    // Quitting adds the last deactivate.
    EXPECT_THAT(seen, testing::ElementsAre("began 10", "moved 100", "ended -10", "back", "menu", "deactivate",
                                           "activate", "deactivate"));
}

// `between[n]` runs in the frame after picture n was drawn or not. A change to the tree shows in picture
// n + 1; a window event, which reaches the loop at the start of the frame after, in picture n + 2.
TEST_F(MainLoopTest, DrawsAStillPictureAgainOnlyWhenTheWindowHasLostIt) {
    Quad& quad = stage.tree().add<Quad>(10, 10, 0xFF0000);

    const auto windowEvent = [](Uint8 change) { push({.window = {.type = SDL_WINDOWEVENT, .event = change}}); };
    const std::vector<std::function<void()>> between{
        {},
        {},
        [&] { windowEvent(SDL_WINDOWEVENT_EXPOSED); },
        {},
        [&] { quad.setX(1); },
        {},
        [&] { windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED); },
        {},
        [&] { windowEvent(SDL_WINDOWEVENT_SHOWN); },
        [&] { windowEvent(SDL_WINDOWEVENT_RESTORED); },
        {},
        [] { push({.type = SDL_QUIT}); },
    };
    std::vector<std::size_t> drawn;
    std::size_t picture = 0;
    stage.animate(stage, [&](double) {
        // The count still belongs to the previous frame's picture, the one numbered by picture.
        if (stage.drawCalls() > 0)
            drawn.push_back(picture);
        if (picture < between.size() && between[picture])
            between[picture]();
        ++picture;
    });
    // Opening the window leaves events of its own in the queue, which would cause extra drawing
    // and spoil the count.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    MainLoop(platform, engine).run();

    // Picture 0 is the first. Exposing after 2 shows in 4, the move after 4 in 5, the new size
    // after 6 in 8, and showing and restoring after 8 and 9 in 10 and 11.
    EXPECT_THAT(drawn, testing::ElementsAre(0, 4, 5, 8, 10, 11));
}

} // namespace
} // namespace zumbary

/*
 * Checks tweens and timers by stepping the engine's clock by chosen amounts and comparing values
 * with results worked out by hand. Tweens act on the fixture's quad or on plain numbers tied to an
 * owner, and a timer can start itself again from its own callback. Several cases cross more than
 * one event in a single long step, since results must not depend on how time is cut into frames.
 */
#include "engine/display/Quad.h"
#include "engine/tween/Timer.h"
#include "engine/tween/TweenClock.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace zumbary {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

constexpr double CLOSE = 1e-6;

class TweenTest : public EngineFixture {
protected:
    Quad& box = stage().tree().add<Quad>(10, 10);
    Owner owner;
};

TEST(EaseTest, CurvesHaveTheirKnownValuesAQuarterOfTheWay) {
    const std::pair<Ease, double> cases[] = {
        {Ease::Linear, 0.25},     {Ease::QuadOut, 0.4375},  {Ease::QuadInOut, 0.125},
        {Ease::SineIn, 0.07612},  {Ease::SineOut, 0.38268}, {Ease::SineInOut, 0.14645},
        {Ease::BackIn, -0.06414}, {Ease::BackOut, 0.81741}, {Ease::ExpoOut, 0.82322},
    };
    for (const auto& [ease, expected] : cases) {
        EXPECT_NEAR(eased(ease, 0.25), expected, 1e-5);
        // Exactly 1, so that a finished tween lands on its target without a rounding error.
        EXPECT_EQ(eased(ease, 1), 1);
    }
}

TEST_F(TweenTest, ReadsItsStartValueWhenItStarts) {
    // Created first but starting last: at 0.5 it finds x at 100, where the other tween has ended.
    // Halfway through, at 1, x is 200; a start value read on creation would give 150.
    tween(box, 1, Ease::Linear).x(300).delay(0.5);
    tween(box, 0.5, Ease::Linear).x(100);
    step(1);
    EXPECT_NEAR(box.x(), 200, CLOSE);
    step(5);
    EXPECT_EQ(box.x(), 300);
}

TEST_F(TweenTest, TheLaterOfTwoPrevailsOrTakesOver) {
    int completions = 0;
    tween(box, 1, Ease::Linear).x(100).y(100).onComplete([&] { ++completions; });
    // Both tweens drive x, and the later one wins: a quarter of the way to -100 is -25.
    tween(box, 2, Ease::Linear).x(-100);
    step(0.5);
    EXPECT_NEAR(box.x(), -25, CLOSE);

    // This leaves the first tween its y, and kills the second.
    tween(box, 0.1).x(7).takeOver();
    wait(2);
    EXPECT_EQ(box.position(), (Point{7, 100}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ChainsKeepTheirTimingThroughLongFrames) {
    std::vector<double> times;
    Timer timer(owner, [&] {
        times.push_back(engine().tweens().now());
        timer.start(0.3);
    });
    timer.start(0.3);
    // The long second frame runs from 0.25 to 0.95 and has to fire at 0.3, 0.6 and 0.9. Each
    // restart counts from the moment the call was due, and now() reports that moment, not the end
    // of the frame.
    for (const double frame : {0.25, 0.7, 0.1, 0.15})
        step(frame);
    EXPECT_THAT(times, Pointwise(DoubleNear(CLOSE), {0.3, 0.6, 0.9, 1.2}));
}

TEST_F(TweenTest, ADelayOfZeroRunsOnTheNextFrame) {
    int calls = 0;
    Timer timer(owner, [&] {
        ++calls;
        timer.start(0);
    });
    timer.start(0);
    EXPECT_EQ(calls, 0);
    // However long the frame, a zero delay set inside the callback waits for the next one;
    // otherwise this step would never end.
    step(10);
    step();
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, TimelinesRepeatAndYoyoGoesBack) {
    std::string cues;
    tween(box, 1, Ease::Linear)
        .x(100)
        .repeat(1)
        .yoyo()
        .at(0.8, [&] { cues += 'b'; })
        .at(0.2, [&] { cues += 'a'; })
        .onComplete([&] { cues += '.'; });
    // A quarter into the way back, so x is 75. The cues fire in order of time, not of
    // registration, and in the same order on both passes.
    step(1.25);
    EXPECT_NEAR(box.x(), 75, CLOSE);
    step(1);
    EXPECT_EQ(box.x(), 0);
    EXPECT_EQ(cues, "abab.");
}

TEST_F(TweenTest, PhysicsFollowsAParabola) {
    box.setPosition(10, 20);
    // Start velocity and acceleration: after one second y is 20 - 300 + 500 / 2 = -30.
    tween(box, 2).physics({50, -300}, {0, 500});
    step(1);
    EXPECT_NEAR(box.x(), 60, CLOSE);
    EXPECT_NEAR(box.y(), -30, CLOSE);
}

TEST_F(TweenTest, PauseAllHoldsWhatExistsAndResumeAllResumesEverything) {
    double early = 0;
    double late = 0;
    const Tween held = tween(owner, 2, Ease::Linear).value(early, 2);
    step(0.5);
    pauseAllTweens();
    // Created after the pause, so it runs until paused by itself. Resuming all wakes it as well: 1
    // + 0.25 seconds give 1.25, against 0.5 + 0.25 for the held one.
    Tween later = tween(owner, 2, Ease::Linear).value(late, 2);
    step(1);
    later.pause();
    step(1);
    EXPECT_NEAR(held.elapsed(), 0.5, CLOSE);
    resumeAllTweens();
    step(0.25);
    EXPECT_NEAR(early, 0.75, CLOSE);
    EXPECT_NEAR(late, 1.25, CLOSE);
}

TEST_F(TweenTest, CallsDieWithTheirOwnerEvenWithinATick) {
    std::vector<std::string> ran;
    // Tied to the quad, so disposing the quad also silences the calls made in this owner's name.
    const Owner part(&box);
    Timer replaced(owner);
    replaced.start(0.1, [&] { ran.emplace_back("replaced"); });
    replaced.start(0.3, [&] { ran.emplace_back("replacement"); });
    // Runs at 0.2, the same moment as two of the calls below, which must still be stopped. The
    // timer's second start has replaced its first, and it survives the killing of its owner's
    // tweens.
    delayedCall(box, 0.2, [&] {
        box.dispose();
        killTweensOf(owner);
        ran.emplace_back("disposer");
    });
    tween(box, 0.25).x(5).onComplete([&] { ran.emplace_back("tween"); });
    delayedCall(part, 0.2, [&] { ran.emplace_back("part"); });
    delayedCall(owner, 0.2, [&] { ran.emplace_back("killed"); });
    // A wrapped function can outlive the quad; called afterwards, it does nothing.
    const auto handedOut = box.weak([&] { ran.emplace_back("weak"); });

    step(1);
    handedOut();
    EXPECT_THAT(ran, ElementsAre("disposer", "replacement"));
    EXPECT_EQ(engine().tweens().count(), 0);
}

} // namespace
} // namespace zumbary

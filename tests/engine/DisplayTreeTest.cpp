/*
 * Builds small display trees below the stage's root sprite and drives them with touches, wheel
 * turns and frames, then checks what the tree reports: bounds, hit targets, events heard, scroll
 * positions, text extents. Listeners are registered under the fixture's owner, or under a display
 * object where ownership itself is being tested. Much of the coverage concerns lifetime, since
 * objects are disposed while events, touches or tweens still refer to them. Time passes only as
 * far as the fixture's calls move it, so the order of touches, waits and steps is part of each
 * case.
 */
#include "engine/display/Button.h"
#include "engine/display/Fonts.h"
#include "engine/display/Graveyard.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/ScrollContainer.h"
#include "engine/display/TextField.h"
#include "engine/display/TextLayout.h"
#include "engine/display/TextureAtlas.h"
#include "engine/tween/Tween.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace zumbary {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class DisplayTreeTest : public EngineFixture {
protected:
    static Texture square(int size) { return Texture(Bitmap{size, size, std::vector<Rgba>(size * size)}); }

    // Leaves the finger down: it sends Began and then the moves, the last exactly at `to`, but no
    // Ended. Callers lift the finger themselves, or rely on its still being down. From y 300 to
    // 200 in 5 frames, each move covers 20 pixels.
    void drag(Point from, Point to, int frames) {
        touch(TouchPhase::Began, from);
        for (int frame = 1; frame <= frames; ++frame)
            touch(TouchPhase::Moved, from + (to - from) * (1.0 * frame / frames));
    }

    Sprite& tree = stage().tree();
    Owner owner;
};

TEST_F(DisplayTreeTest, BoundsFollowPivotScaleRotationAndChildren) {
    Sprite& holder = tree.add<Sprite>();
    Quad& quad = holder.add<Quad>(40, 20);
    quad.alignPivot();
    quad.setPosition(100, 100);
    // Setting a width must keep the mirroring: 80 over an unscaled 40 is a factor of 2, and the
    // sign stays, giving -2. With the pivot in the middle, the quad then reaches 40 to either side
    // of x 100 and 10 above and below y 100.
    quad.setScaleX(-1);
    quad.setWidth(80);
    EXPECT_EQ(quad.scaleX(), -2);
    EXPECT_EQ(holder.bounds(), (Rect{60, 90, 80, 20}));

    // 450 degrees is a full turn plus 90, and is read back as 90. The quad now stands upright,
    // covering x 90 to 110 and y 60 to 140, so (100, 135) hits it and (135, 100) misses.
    quad.setRotation(radians(450));
    EXPECT_NEAR(quad.rotation(), radians(90), 1e-9);
    EXPECT_NEAR(holder.height(), 80, 1e-9);
    EXPECT_EQ(stage().hitTest({100, 135}), &quad);
    EXPECT_EQ(stage().hitTest({135, 100}), nullptr);
}

TEST_F(DisplayTreeTest, EventsBubbleUntilStoppedWhateverTheListenersTearDown) {
    // Taken before anything is created, so that the last check shows that nothing disposed here
    // stays behind.
    const int objectsBefore = Graveyard::get().objectCount();
    Sprite& screen = tree.add<Sprite>();
    Sprite& dialog = screen.add<Sprite>();
    const Ref<Sprite> dialogRef = dialog;
    std::vector<std::string> heard;
    const auto hear = [&](const char* who) { return [&heard, who](Event&) { heard.emplace_back(who); }; };

    dialog.addEventListener("go", owner, hear("replaced"));
    // The same event and owner as the line above, so this listener takes the place of that one. It
    // disposes the parent of the sprite being dispatched from, then still reads the event's data
    // and the dialog's name: a disposed object has to stay readable until the dispatch is over.
    dialog.addEventListener("go", owner, [&](Event& event) {
        screen.dispose();
        heard.push_back(event.get<std::string>() + dialog.name());
    });
    // Another owner, so this one is registered beside the first. It must stay silent because the
    // dialog is disposed before its turn comes.
    dialog.addEventListener("go", tree, hear("disposed dialog"));
    screen.addEventListener("go", owner, hear("disposed screen"));
    // Bubbling still reaches the tree although the sprites between were disposed on the way.
    // Removing a listener in mid-dispatch takes effect at once, so "removed" is not heard, and
    // stopping the event keeps it from the stage.
    tree.addEventListener("go", owner, [&](Event& event) {
        tree.removeEventListener("go", tree);
        event.stopPropagation();
        heard.emplace_back("tree");
    });
    tree.addEventListener("go", tree, hear("removed"));
    stage().addEventListener("go", owner, hear("stage"));

    dialog.bubbleEvent("go", std::string("data"));
    EXPECT_THAT(heard, ElementsAre("data", "tree"));
    EXPECT_FALSE(dialogRef);
    // The object count is compared only after a frame has passed; the reference above is already
    // empty before it.
    step();
    EXPECT_EQ(Graveyard::get().objectCount(), objectsBefore);
}

TEST_F(DisplayTreeTest, ARemovedChildLivesUntilItsHolderLetsGo) {
    Quad& quad = tree.add<Quad>(10, 10);
    // Removal hands ownership to the caller, and the tween goes on moving the quad outside the
    // tree. Once `held` is reset, `quad` dangles and only the tween handle may be asked.
    Owned<Quad> held = tree.removeChild(quad);
    const Tween moving = tween(quad, 1).x(50);
    wait(0.5);
    EXPECT_GT(quad.x(), 0);
    held.reset();
    EXPECT_FALSE(moving.active());
}

TEST_F(DisplayTreeTest, ATouchStaysWithItsTargetAndThenWithWhatIsLeftOfIt) {
    Sprite& holder = tree.add<Sprite>();
    Quad& first = holder.add<Quad>(100, 100);
    // Covers x 100 to 200, so the drag ends over this quad while the touch still reports `first`,
    // where it began.
    holder.add<Quad>(100, 100).setX(100);
    std::vector<Touch> seen;
    tree.addTouchListener(owner, [&](const Touch& each) { seen.push_back(each); });

    drag({50, 50}, {150, 50}, 1);
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen[1].target, &first);
    EXPECT_EQ(seen[1].previous, (Point{50, 50}));
    EXPECT_GT(seen[1].timestamp, seen[0].timestamp);

    // The drag left the finger down. With its target gone the touch passes to the parent, and
    // deactivating the engine ends it as cancelled.
    first.dispose();
    step();
    engine().deactivate();
    EXPECT_EQ(seen.back().target, &holder);
    EXPECT_EQ(seen.back().phase, TouchPhase::Ended);
    EXPECT_TRUE(seen.back().cancelled);
}

TEST_F(DisplayTreeTest, AButtonIsTriggeredOnlyByATapThatEndsOnIt) {
    Button& button = tree.add<Button>(square(100));
    int triggers = 0;
    button.onTriggered(owner, [&] { ++triggers; });
    tap(button);
    EXPECT_EQ(triggers, 1);

    // Three taps that must not count: one released off the button, one caught by a quad lying over
    // it, and one on the disabled button. The counter stays at 1 throughout.
    drag({50, 50}, {300, 50}, 2);
    touch(TouchPhase::Ended, {300, 50});
    Quad& cover = stage().classicLayer().add<Quad>(200, 200);
    tap(button);
    cover.dispose();
    button.setEnabled(false);
    tap(button);
    EXPECT_EQ(triggers, 1);
}

TEST_F(DisplayTreeTest, AScrollContainerDragsCoastsAndWheelsWithoutTriggeringItsButtons) {
    ScrollContainer& list = tree.add<ScrollContainer>(400, 400);
    // Content 1000 high in a view of 400 can scroll by 600 at most, the limit the wheel reaches
    // below.
    Button& button = list.content().add<Button>(square(1000));
    int triggers = 0;
    button.onTriggered(owner, [&] { ++triggers; });

    drag({200, 300}, {200, 200}, 5);
    EXPECT_NEAR(list.scrollPosition(), 100, 1e-6);
    // Lifting the finger while it is still moving lets the list coast on, well past the 100 it was
    // dragged.
    touch(TouchPhase::Ended, {200, 200});
    wait(3);
    EXPECT_GT(list.scrollPosition(), 300);
    engine().wheel({200, 200}, -50);
    EXPECT_EQ(list.scrollPosition(), 600);

    drag({200, 100}, {200, 200}, 5);
    // Resting the finger before lifting it takes away the speed, so the list stays at 600 - 100 =
    // 500.
    wait(0.5);
    touch(TouchPhase::Ended, {200, 200});
    wait(1);
    EXPECT_NEAR(list.scrollPosition(), 500, 1e-6);

    // The button is 1000 wide, but x 600 lies outside the 400 wide view, so the part cut off takes
    // no tap.
    tap({600, 200});
    EXPECT_EQ(triggers, 0);
    tap({200, 200});
    EXPECT_EQ(triggers, 1);
}

TEST_F(DisplayTreeTest, FramesComeInNameOrderAndPlayThroughAPause) {
    const TextureAtlas atlas(square(8), R"(<TextureAtlas>
        <SubTexture name="Wave01" x="4" y="0" width="4" height="4"/>
        <SubTexture name="Wax" x="0" y="4" width="4" height="4"/>
        <SubTexture name="Wave00" x="0" y="0" width="4" height="4"/></TextureAtlas>)");
    // At 10 frames a second each lasts 0.1. After 0.15 the second is showing; after 0.25 the clip
    // has wrapped round to the first. "Wax" does not match the prefix, or it would come next
    // instead.
    MovieClip& clip = tree.add<MovieClip>(atlas.getTextures("Wave"), 10);
    clip.play();
    pauseAllTweens();
    step(0.15);
    EXPECT_EQ(clip.texture().name(), "Wave01");
    step(0.1);
    EXPECT_EQ(clip.texture().name(), "Wave00");
    EXPECT_THAT([&] { atlas.getTexture("Whale"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Whale")));
}

TEST_F(DisplayTreeTest, TextWrapsAlignsAndShrinks) {
    const auto boundsOf = [&](std::string_view text, const TextFormat& format) {
        return tree.add<TextField>(200, 100, text, format).textBounds();
    };
    const Rect word = boundsOf("Honey", {.size = 40, .hAlign = HAlign::Right, .vAlign = VAlign::Bottom});
    EXPECT_NEAR(word.right(), 200, 1e-6);
    EXPECT_NEAR(word.bottom(), 100, 1e-6);

    // The line break and the wrapping make three lines, each as wide as the single word, centred
    // vertically by default.
    const Rect wrapped = boundsOf("Honey Honey\nHoney", {.size = 40});
    EXPECT_NEAR(wrapped.width, word.width, 1e-6);
    EXPECT_NEAR(wrapped.height, 3 * word.height, 1e-6);
    EXPECT_NEAR(wrapped.centre().y, 50, 1e-6);

    const Rect longWord = boundsOf("Honeycombed", {.size = 40, .shrinkToFit = true});
    EXPECT_LT(longWord.height, word.height);
    // The lower limit catches shrinking further than the 200 pixels require.
    EXPECT_GT(longWord.width, 185);
    EXPECT_LE(boundsOf("Honey Honey\nHoney", {.size = 40, .shrinkToFit = true}).height, 100);

    EXPECT_EQ(boundsOf("\xC3\xA9", {.size = 40}).width, boundsOf("e", {.size = 40}).width);
    // A byte that cannot begin a UTF-8 sequence and a sequence cut short each count as one
    // question mark.
    EXPECT_EQ(boundsOf("\xFF\xE2\x82", {.size = 40}).width, boundsOf("??", {.size = 40}).width);
}

TEST_F(DisplayTreeTest, TextCanKeepToOneLineAndGiveEachDigitOneWidth) {
    const auto boundsOf = [&](std::string_view text, const TextFormat& format) {
        return tree.add<TextField>(200, 100, text, format).textBounds();
    };
    const Rect line = boundsOf("Honey Honey Honey", {.size = 40, .shrinkToFit = true, .wrap = false});
    // Small enough to fit on one line without shrinking, so equal proportions show that the larger
    // text was scaled as one line too.
    const Rect small = boundsOf("Honey Honey Honey", {.size = 10});
    EXPECT_NEAR(line.width / line.height, small.width / small.height, 1e-6);
    EXPECT_GT(line.width, 190);
    EXPECT_LE(line.width, 200);

    const TextFormat tabular{.size = 40, .tabularDigits = true};
    EXPECT_NE(boundsOf("1111", {.size = 40}).width, boundsOf("8888", {.size = 40}).width);
    EXPECT_EQ(boundsOf("1111", tabular).width, boundsOf("8888", tabular).width);
    EXPECT_EQ(boundsOf("Honey", tabular).width, boundsOf("Honey", {.size = 40}).width);

    // The middles of the digits' ink step evenly.
    const TextLayout number("1441", tabular, {0, 0, 200, 100});
    std::vector<double> middles;
    for (const auto& [code, pen] : number.letters) {
        // Metrics are per unit of font size, hence the factor. The middle of the ink is the pen
        // position plus the left gap plus half the ink's width.
        const Fonts::Metrics& digit = Fonts::get().metrics(code, false);
        middles.push_back(pen.x + (digit.inkLeft + digit.inkWidth / 2) * tabular.size);
    }
    ASSERT_EQ(middles.size(), 4);
    for (std::size_t index = 1; index < middles.size(); ++index)
        EXPECT_NEAR(middles[index] - middles[index - 1], number.bounds.width / 4, 1e-9) << index;
}

} // namespace
} // namespace zumbary

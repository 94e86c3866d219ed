// What real OpenGL makes of each kind of display object.
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/ScrollContainer.h"
#include "engine/display/TextField.h"
#include "support/EngineFixture.h"

namespace zumbary {
namespace {

constexpr Colour BLACK = 0x000000;
constexpr Colour WHITE = 0xFFFFFF;
constexpr Colour RED = 0xFF0000;
constexpr Colour GREEN = 0x00FF00;
constexpr Colour BLUE = 0x0000FF;

// Drops the alpha, so probes compare only the colour that ended up on the screen.
Colour colourOf(Rgba pixel) {
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
}

// Upright stripes of equal width, 40 pixels in all.
Texture stripes(const std::vector<Colour>& colours) {
    Bitmap bitmap{40, 40};
    for (int i = 0; i < 40 * 40; ++i) {
        // Evaluated from left to right: the column times the number of colours, over 40. With two
        // colours, column 19 gives 38 / 40 = 0 and column 20 gives 1.
        const Colour colour = colours[i % 40 * colours.size() / 40];
        bitmap.pixels.push_back({std::uint8_t(colour >> 16), std::uint8_t(colour >> 8), std::uint8_t(colour), 255});
    }
    return Texture(bitmap);
}

class RenderingTest : public EngineFixture {
protected:
    struct Probe {
        int x;
        int y;
        Colour colour;
    };

    void expectPixels(const std::vector<Probe>& probes) {
        // One capture serves all probes of a call, and every call paints afresh. Tests therefore
        // call this again to look at a later frame.
        const Bitmap picture = capture();
        for (const auto& [x, y, expected] : probes) {
            const Colour actual = colourOf(picture.pixels[y * picture.width + x]);
            // Compares channel by channel with a tolerance of 2 for rounding in blending. A failed
            // ASSERT leaves only this helper; the calling test goes on.
            for (const int shift : {0, 8, 16})
                ASSERT_NEAR(actual >> shift & 0xFF, expected >> shift & 0xFF, 2) << "at " << x << ", " << y;
        }
    }

    // Exact matches only, so half-covered pixels at the edges of letters do not count. That makes
    // the number a measure of sharpness.
    long countPixels(Colour colour) { return std::ranges::count(capture().pixels, colour, colourOf); }

    Sprite& tree = stage().tree();
};

TEST_F(RenderingTest, ImagesAndFramesAreTransformedTintedAndBlended) {
    tree.add<Image>(stripes({RED, GREEN}));
    Image& mirrored = tree.add<Image>(stripes({RED, GREEN}));
    mirrored.setPosition(180, 0);
    // Mirrored about its left edge and doubled, the image covers x 100 to 180, with green on the
    // left and red on the right.
    mirrored.setScale(-2, 1);
    Image& turned = tree.add<Image>(stripes({RED, GREEN}));
    turned.setPosition(240, 0);
    // Turned about its top left corner, it lies to the left of x 240, and the red half comes out
    // on top.
    turned.setRotation(radians(90));
    MovieClip& clip = tree.add<MovieClip>(std::vector{stripes({RED}), stripes({WHITE})});
    clip.setX(300);
    clip.setCurrentFrame(1);
    // The tint multiplies the frame: white becomes pure blue, whereas the red first frame would
    // come out black.
    clip.setColour(BLUE);
    Quad& veil = stage().classicLayer().add<Quad>(40, 10, BLUE);
    // Half blue over red gives 0x800080. The veil is only 10 high, so the probe at y 20 still
    // finds plain red.
    veil.setAlpha(0.5);

    expectPixels({{10, 20, RED},
                  {30, 20, GREEN},
                  {40, 20, BLACK},
                  {120, 20, GREEN},
                  {160, 20, RED},
                  {220, 10, RED},
                  {220, 30, GREEN},
                  {320, 20, BLUE},
                  {10, 5, 0x800080}});
}

TEST_F(RenderingTest, SoftEdgesHaveNoDarkFringeAndTilesNoSeam) {
    tree.add<Quad>(768, 100, WHITE);
    // One opaque white pixel beside a fully transparent one, stretched to 200 by 100. If the
    // colour of the transparent pixel leaked into the blend, a dark band would show on the white
    // behind.
    tree.add<Image>(Texture(Bitmap{2, 1, {{255, 255, 255, 255}, {}}})).setScale(100);
    const Texture tile = stripes({GREEN});
    for (int i = 0; i < 8; ++i) {
        Image& image = tree.add<Image>(tile);
        // Each tile is 41.2 wide, so the joints fall between pixels, where the black background
        // could shine through. Eight tiles reach 329.6, beyond the last column probed.
        image.setScale(1.03);
        image.setPosition(i * image.width(), 200);
    }
    std::vector<Probe> probes;
    for (int x = 0; x < 320; ++x)
        probes.insert(probes.end(), {{x, 50, WHITE}, {x, 220, GREEN}});
    expectPixels(probes);
}

TEST_F(RenderingTest, ClipRectanglesAndScrollContainersCutTheirChildren) {
    Sprite& clipped = tree.add<Sprite>();
    clipped.add<Image>(stripes({RED, GREEN}));
    // The rectangle is in the sprite's own coordinates and is scaled with it: 15 to 30 across
    // becomes 30 to 60 on the screen, and 20 down becomes 40. Red turns to green at 40.
    clipped.setClipRect(Rect{15, 0, 15, 20});
    clipped.setScale(2);
    ScrollContainer& list = tree.add<ScrollContainer>(100, 100);
    list.setPosition(0, 200);
    list.content().add<Quad>(50, 150, RED);
    list.content().add<Quad>(50, 150, BLUE).setY(150);
    // Shifts the border between red and blue from 150 to 50 within the view, which is y 250 on the
    // screen. The view itself ends at 200 and 300.
    list.setScrollPosition(100);

    expectPixels({{28, 10, BLACK},
                  {36, 10, RED},
                  {44, 10, GREEN},
                  {62, 10, BLACK},
                  {44, 42, BLACK},
                  {20, 198, BLACK},
                  {20, 248, RED},
                  {20, 252, BLUE},
                  {20, 302, BLACK}});
}

TEST_F(RenderingTest, AButtonShowsThatItIsPressedOrDisabled) {
    tree.add<Quad>(40, 40, BLUE); // Must not show through.
    Button& button = tree.add<Button>(stripes({RED}), stripes({GREEN}));
    // The finger stays down, so the second texture shows. Disabling the button then brings back
    // the first one, darkened.
    touch(TouchPhase::Began, {20, 20});
    expectPixels({{20, 20, GREEN}});
    button.setEnabled(false);
    expectPixels({{20, 20, 0xB00000}});
}

TEST_F(RenderingTest, AFlattenedSpriteIsNeverStaleAndASnapshotStaysAsItWas) {
    Sprite& flat = tree.add<Sprite>();
    // The quad sits two levels down, so its change of colour has to be noticed through the sprite
    // between.
    Quad& quad = flat.add<Sprite>().add<Quad>(40, 20, RED);
    flat.flatten();
    tree.add<Image>(Texture::render(flat, 40, 40)).setX(100);
    // Repeated, because a flattened sprite may be drawn differently once its cached picture
    // exists.
    for (int frame = 0; frame < 3; ++frame)
        expectPixels({{20, 10, RED}, {120, 10, RED}, {120, 30, BLACK}});

    quad.setColour(GREEN);
    expectPixels({{20, 10, GREEN}, {120, 10, RED}});
    expectPixels({{20, 10, GREEN}});
    // Moving an ancestor moves the flattened picture, which must not stay where it was made.
    tree.setY(50);
    expectPixels({{20, 10, BLACK}, {20, 60, GREEN}});
}

TEST_F(RenderingTest, TextIsSharpAtAnyScaleAndGlowsInItsOwnColour) {
    const auto solidPixels = [&](double size, double scale) {
        tree.removeChildren();
        // The field shrinks as the scale grows, so the text always covers the same area: size 15
        // at scale 8 is 120 on the screen. Letters drawn small and then enlarged would have
        // blurred edges and fewer pure white pixels.
        tree.add<TextField>(700 / scale, 400 / scale, "Hill", TextFormat{.size = size, .colour = WHITE, .bold = true})
            .setScale(scale);
        return countPixels(WHITE);
    };
    const long builtLarge = solidPixels(120, 1);
    EXPECT_GT(builtLarge, 3000);
    EXPECT_NEAR(solidPixels(15, 8), builtLarge, builtLarge / 20.0);

    tree.removeChildren();
    tree.add<TextField>(700, 400, "Hill", TextFormat{.size = 120, .colour = WHITE, .bold = true, .glow = RED});
    // The glow may only add red around the letters; not one white pixel may change.
    EXPECT_EQ(countPixels(WHITE), builtLarge);
    EXPECT_GT(countPixels(RED), 3000);
}

TEST_F(RenderingTest, TextIsSharpInAWindowLargerThanTheStage) {
    const auto solidPixels = [&](double windowScale) {
        restartEngine();
        platform().gpu().setPixelScale(windowScale);
        // Asks for the tree again after the restart instead of using the member bound before it.
        // Size 24 at two pixels a unit should match 48 at one.
        stage().tree().add<TextField>(200, 100, "Hill", TextFormat{.size = 48 / windowScale, .colour = WHITE});
        return countPixels(WHITE);
    };
    const long builtLarge = solidPixels(1);
    EXPECT_GT(builtLarge, 200);
    EXPECT_NEAR(solidPixels(2), builtLarge, builtLarge / 10.0);
}

TEST_F(RenderingTest, TextSurvivesTheFontPageFillingUp) {
    tree.add<TextField>(700, 400, "Hill", TextFormat{.size = 120, .colour = RED});
    const long before = countPixels(RED);
    // Five sizes of the whole alphabet, rendered off the stage only to use up room for glyphs.
    for (int size = 170; size < 200; size += 6) {
        auto filler = make<TextField>(768, 1024, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", TextFormat{.size = 1.0 * size});
        Texture::render(*filler, 768, 1024);
    }
    tree.add<TextField>(700, 400, "Hill", TextFormat{.size = 120, .colour = RED}).setY(400);
    // Exactly double: the old text still shows its letters, and the new one draws them just the
    // same.
    EXPECT_EQ(countPixels(RED), 2 * before);
}

TEST_F(RenderingTest, BatchesMergeWithoutChangingWhatLiesOnTop) {
    const Texture red = stripes({RED});
    const Texture green = stripes({GREEN});
    // Lies wholly left of the screen and must cost no draw call.
    tree.add<Image>(stripes({BLUE})).setX(-500);
    for (int i = 0; i < 10; ++i) {
        tree.add<Image>(red).setX(i * 70);
        // Each green overlaps its own red by 20 pixels but not the next one, which begins 10
        // further on. All reds can therefore be drawn first and all greens after them, in two
        // calls.
        tree.add<Image>(green).setX(i * 70 + 20);
    }
    expectPixels({{640, 20, RED}, {660, 20, GREEN}});
    EXPECT_EQ(stage().drawCalls(), 2);

    // Lies over the first green image, so it cannot join the reds drawn before and needs a third
    // call.
    tree.add<Image>(red).setX(30);
    expectPixels({{40, 20, RED}});
    EXPECT_EQ(stage().drawCalls(), 3);

    // Opaque and as large as the screen, so nothing below it needs drawing.
    stage().classicLayer().add<Quad>(768, 1024, BLUE).setOpaque(true);
    expectPixels({{40, 20, BLUE}});
    EXPECT_EQ(stage().drawCalls(), 1);
}

} // namespace
} // namespace zumbary

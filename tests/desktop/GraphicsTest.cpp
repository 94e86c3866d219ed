/*
 * Checks picture decoding and the two kinds of Gpu by reading pixels back. The graphics tests draw
 * plain rectangles through drawQuad(), on the screen or on a target that later serves as a
 * texture. SdlGpu needs an offscreen window, while DeferredGpu takes its drawing as a function and
 * returns the picture.
 */
#include "desktop/graphics/PictureFile.h"
#include "desktop/graphics/SdlGpu.h"
#include "desktop/graphics/Window.h"
#include "headless/DeferredGpu.h"
#include "headless/TempFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace zumbary {
namespace {

constexpr Rgba RED{255, 0, 0, 255};
constexpr Rgba GREEN{0, 255, 0, 255};
constexpr Rgba BLACK{0, 0, 0, 255};
constexpr Rgba WHITE{255, 255, 255, 255};

void drawQuad(Gpu& gpu, GpuTexture* texture, float left, float right, float bottom) {
    // The corners run clockwise from the top left, and the indices split them into two triangles
    // sharing the diagonal from corner 0 to corner 2. Without a texture the quad comes out white.
    const Vertex corners[] = {
        {left, 0, WHITE, 0, 0}, {right, 0, WHITE, 1, 0}, {right, bottom, WHITE, 1, 1}, {left, bottom, WHITE, 0, 1}};
    constexpr int indices[] = {0, 1, 2, 0, 2, 3};
    gpu.draw(texture, Blend::Normal, corners, indices);
}

TEST(PictureFile, PngIsPremultipliedAndJpegIsRead) {
    const TempFolder folder;
    writePng({2, 1, {RED, {200, 100, 0, 128}}}, folder.path() / "a.png");
    const std::string png = folder.read("a.png");
    // Colours are multiplied by alpha on reading: 200 * 128 / 255 gives 100 and 100 * 128 / 255
    // gives 50. Opaque red stays as it is.
    EXPECT_EQ(decodeBitmap(png).pixels, (std::vector<Rgba>{RED, {100, 50, 0, 128}}));
    EXPECT_THROW(decodeBitmap(png.substr(0, 40)), std::runtime_error);

    const SdlSurface black(SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 24, SDL_PIXELFORMAT_RGB24));
    ASSERT_EQ(IMG_SaveJPG(black.get(), (folder.path() / "a.jpg").c_str(), 90), 0);
    const Bitmap jpeg = decodeBitmap(folder.read("a.jpg"));
    EXPECT_EQ(jpeg.width, 5);
    EXPECT_EQ(jpeg.pixels, std::vector<Rgba>(15, BLACK));
    EXPECT_THROW(decodeBitmap(folder.read("a.jpg").substr(0, 30)), std::runtime_error);
}

TEST(SdlGpu, LetterboxesTheStageAndMapsPointsBack) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const Window window(400, 200);
    SdlGpu gpu(window.get(), 50, 100, false);
    // The height limits the scale to 200 / 100 = 2, so the stage is 100 pixels wide and lies
    // between x = 150 and x = 250 of the window.
    EXPECT_EQ(gpu.pixelScale(), 2);
    EXPECT_EQ(gpu.toStage(window.shares(150, 0)), (Point{0, 0}));
    EXPECT_EQ(gpu.toStage(window.shares(250, 200)), (Point{50, 100}));

    // A picture on a target in between must not disturb the screen's scale.
    const auto target = gpu.createTarget(8, 8);
    gpu.begin(nullptr);
    gpu.begin(target.get());
    drawQuad(gpu, nullptr, 0, 8, 8);
    gpu.begin(nullptr);
    // The part left of the stage falls outside the picture. The right edge at 25 lands on pixel
    // 50, so 49 is the last white one.
    drawQuad(gpu, target.get(), -50, 25, 100);

    const Bitmap picture = gpu.readPixels();
    ASSERT_EQ(picture.width, 100);
    EXPECT_EQ(picture.pixels[199 * 100], WHITE);
    EXPECT_EQ(picture.pixels[49], WHITE);
    EXPECT_EQ(picture.pixels[50], BLACK);
}

TEST(DeferredGpu, ATargetKeepsWhatItsSourcesHeldWhenItWasDrawn) {
    DeferredGpu gpu(20, 10);
    const auto source = gpu.createTexture({1, 1, {RED}});
    const auto target = gpu.createTarget(4, 4);
    gpu.begin(target.get());
    drawQuad(gpu, source.get(), 0, 4, 4);
    const auto paint = [&] {
        gpu.begin(nullptr);
        drawQuad(gpu, target.get(), 0, 10, 10);
        drawQuad(gpu, source.get(), 10, 20, 10);
    };

    for (const Rgba colour : {GREEN, WHITE}) {
        // The target was drawn while its source was red and must stay red, whereas the source
        // itself shows each new colour.
        source->update(0, 0, {1, 1, {colour}});
        const Bitmap picture = gpu.capture(paint);
        EXPECT_EQ(picture.pixels[5], RED);
        EXPECT_EQ(picture.pixels[15], colour);
    }
}

} // namespace
} // namespace zumbary

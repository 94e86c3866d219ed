// A picture goes to the GPU only if it differs from the last one that went, in its triangles or in the
// pixels of its textures.
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "support/EngineFixture.h"

namespace zumbary {
namespace {

constexpr Colour RED = 0xFF0000;
constexpr Colour GREEN = 0x00FF00;

// Counts the pictures handed to it. Its textures are the platform's.
class CountingGpu final : public Gpu {
public:
    explicit CountingGpu(Gpu& textures) : m_textures(textures) {}

    std::shared_ptr<GpuTexture> createTexture(const Bitmap& bitmap) override {
        return m_textures.createTexture(bitmap);
    }
    std::shared_ptr<GpuTexture> createTarget(int width, int height) override {
        return m_textures.createTarget(width, height);
    }
    double pixelScale() const override { return m_textures.pixelScale(); }
    // Batches leave the count alone; a picture is counted where it starts.
    void draw(GpuTexture*, Blend, std::span<const Vertex>, std::span<const int>) override {}

    int pictures = 0;

protected:
    void start(GpuTexture*) override { ++pictures; }

private:
    // Not owned, so the platform's GPU has to outlive this one.
    Gpu& m_textures;
};

// References into the tree under one root; they are good until that root is disposed.
struct Scene {
    Quad& quad;
    Image& picture;
    Image& snapshot;
    TextField& text;
};

// One row of the table: what to alter, how to paint afterwards, and whether a picture should then
// go out. `make` is a plain function pointer, so the lambdas capture nothing and reach the objects
// through the scene.
struct Change {
    const char* name;
    void (*make)(Scene&);
    Redraw redraw;
    bool drawn;
};

constexpr Change CHANGES[] = {
    {"none", [](Scene&) {}, Redraw::IfChanged, false},
    {"none, but the screen has lost the picture", [](Scene&) {}, Redraw::Always, true},
    {"a quad moves by a pixel", [](Scene& scene) { scene.quad.setX(1); }, Redraw::IfChanged, true},
    {"a quad's colour", [](Scene& scene) { scene.quad.setColour(GREEN); }, Redraw::IfChanged, true},
    {"a picture's pixels, drawn by the same triangles",
     [](Scene& scene) {
         // Writes one green pixel straight into the texture on the GPU. No display object is
         // touched and the triangles stay equal, so only the texture itself can reveal the change.
         scene.picture.texture().gpu()->update(0, 0, {1, 1, {{0, 255, 0, 255}}});
     },
     Redraw::IfChanged, true},
    {"a snapshot taken again, of the same size",
     [](Scene& scene) { scene.snapshot.setTexture(Texture::render(scene.quad, 40, 40)); }, Redraw::IfChanged, true},
    {"a text", [](Scene& scene) { scene.text.setText("Hall"); }, Redraw::IfChanged, true},
    {"a text hidden", [](Scene& scene) { scene.text.setVisible(false); }, Redraw::IfChanged, true},
};

class RedrawTest : public EngineFixture {
protected:
    // Whether painting the stage handed a picture to the GPU.
    bool handed(Redraw redraw) {
        // The count runs on through all rows, so only its growth matters. The result of paint()
        // has to agree with it.
        const int before = gpu.pictures;
        const bool drawn = stage().paint(gpu, redraw);
        EXPECT_EQ(drawn, gpu.pictures > before);
        return gpu.pictures > before;
    }

    CountingGpu gpu{platform().gpu()};
};

TEST_F(RedrawTest, AStillPictureIsHandedOverOnceAndAChangedOneAtOnce) {
    for (const auto& [name, make, redraw, drawn] : CHANGES) {
        SCOPED_TRACE(name);
        Sprite& root = stage().tree().add<Sprite>();
        Quad& quad = root.add<Quad>(40, 40, RED);
        Image& picture = root.add<Image>(Texture(Bitmap{2, 2, std::vector<Rgba>(4, {255, 0, 0, 255})}));
        picture.setPosition(50, 0);
        // Holds the quad as it looks now. The row that takes it again gets the same size and
        // colour, yet counts as a change because the texture is a new one.
        Image& snapshot = root.add<Image>(Texture::render(quad, 40, 40));
        snapshot.setPosition(100, 0);
        TextField& text = root.add<TextField>(200, 50, "Hill", TextFormat{.size = 24, .colour = GREEN});
        text.setPosition(0, 100);
        Scene scene{quad, picture, snapshot, text};

        // After a row that changed nothing, the scene is rebuilt with the same shapes but newly
        // made textures, and must still be handed over.
        EXPECT_TRUE(handed(Redraw::IfChanged));
        EXPECT_FALSE(handed(Redraw::IfChanged));
        // Time passing is no change in itself.
        step();
        EXPECT_FALSE(handed(Redraw::IfChanged));
        make(scene);
        EXPECT_EQ(handed(redraw), drawn);
        // Whichever way the last painting was made, it becomes the one to compare with, so an
        // unchanged scene stays quiet again.
        EXPECT_FALSE(handed(Redraw::IfChanged));
        root.dispose();
    }
}

} // namespace
} // namespace zumbary

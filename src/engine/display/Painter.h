// Collects the quads of one picture and hands them to the GPU in as few draw calls as it can. A quad
// joins an earlier batch of its texture whenever nothing drawn in between lies under it. Clipping is
// done here, on the geometry, so that it breaks no batch. It remembers what it handed over last, so
// that a picture that would come out the same need not be drawn again.
#pragma once

#include "engine/display/Matrix.h"
#include "platform/Gpu.h"

namespace zumbary {

// What an object inherits from its ancestors.
struct DrawState {
    Matrix matrix;
    Rect clip;
    double alpha = 1;
    bool opaque = false;

    friend bool operator==(const DrawState&, const DrawState&) = default;
};

class Painter final {
public:
    struct Patch {
        Rect area;
        Rect uv;
    };

    // Triangles of one texture that are drawn together.
    struct Mesh {
        std::shared_ptr<GpuTexture> texture;
        Blend blend = Blend::Normal;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        Rect bounds;
    };

    // `pixelScale` is the number of real pixels to a unit of the picture.
    void begin(const Rect& viewport, double pixelScale);
    const Rect& viewport() const { return m_viewport; }
    double pixelScale() const { return m_pixelScale; }

    // With no texture the patches are of plain colour.
    void draw(const std::shared_ptr<GpuTexture>& texture, std::span<const Patch> patches, std::uint32_t colour,
              const DrawState& state);
    void draw(const Mesh& mesh);

    // The batches so far, for replaying through `draw`.
    std::vector<Mesh> meshes() const;
    // Whether the batches so far would draw the picture that the last `flush` drew: the same triangles,
    // of the same textures, whose pixels have not changed since.
    bool repeatsLastFlush() const;
    void flush(Gpu& gpu, GpuTexture* target);
    // Lets go of the batches without drawing them.
    void discard();
    int drawCalls() const { return static_cast<int>(m_used); }

private:
    struct Batch {
        Mesh mesh;
        std::vector<Rect> pieces;
        // Once flushed, the texture that it drew, held weakly, and the version of that texture then.
        std::weak_ptr<GpuTexture> drawn;
        std::uint64_t drawnVersion = 0;

        bool overlaps(const Rect& area) const;
        bool repeats(const Batch& flushed) const;
    };

    Mesh& batchFor(const Mesh& mesh);

    Rect m_viewport;
    double m_pixelScale = 1;
    std::vector<Batch> m_batches; // Kept from picture to picture for their memory; the first m_used count.
    std::size_t m_used = 0;
    // Those of the last flush, of which the first m_flushedCount count. The two trade places at each flush.
    std::vector<Batch> m_flushed;
    std::size_t m_flushedCount = 0;
    Mesh m_scratch;
};

} // namespace zumbary

/*
 * Turns patches into clipped triangles and gathers them into batches of one texture and blend
 * mode. A picture starts with `begin`, grows through `draw` and ends with `flush` or `discard`.
 * Patches are mapped and cut into a scratch mesh, which then joins a batch chosen by `batchFor`.
 * Ask for `meshes` or `repeatsLastFlush` before ending the picture, since `flush` swaps the batch
 * lists and both endings drop the textures.
 */
#include "engine/display/Painter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>
#include <utility>

namespace zumbary {

namespace {

// Four cuts add at most four corners to a quad.
struct Polygon {
    std::array<Vertex, 8> corners;
    std::size_t size = 0;

    void add(const Vertex& corner) {
        if (size < corners.size())
            corners[size++] = corner;
    }

    // Keeps the part where `sign` times the coordinate is at most `sign` times the limit.
    void cut(float Vertex::*coordinate, double limit, double sign) {
        const Polygon whole = std::exchange(*this, {});
        for (std::size_t i = 0; i < whole.size; ++i) {
            const Vertex& from = whole.corners[i];
            const Vertex& to = whole.corners[(i + 1) % whole.size];
            // Depth is positive inside the limit and negative outside. With limit 100 and sign 1,
            // an edge from 80 to 120 has depths 20 and -20, so t is 0.5 and the new corner lies at
            // 100.
            const double fromDepth = sign * (limit - from.*coordinate);
            const double toDepth = sign * (limit - to.*coordinate);
            if (fromDepth >= 0)
                add(from);
            // A corner exactly on the limit has depth 0; it was kept above and must not be added
            // twice.
            if (fromDepth * toDepth < 0) {
                const auto t = static_cast<float>(fromDepth / (fromDepth - toDepth));
                add({std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t), from.colour, std::lerp(from.u, to.u, t),
                     std::lerp(from.v, to.v, t)});
            }
        }
    }
};

// Colour 0xFF8000 at alpha 0.5 gives {128, 64, 0, 128}. Alpha must lie between 0 and 1, or a
// channel overflows its byte.
Rgba premultiplied(std::uint32_t colour, double alpha) {
    const auto channel = [alpha](std::uint32_t value) {
        return static_cast<std::uint8_t>(std::lround((value & 0xFF) * alpha));
    };
    return {channel(colour >> 16), channel(colour >> 8), channel(colour), channel(0xFF)};
}

// The slack keeps rounding in the matrices from making an exact fit look too small.
bool encloses(const Rect& outer, const Rect& inner) {
    constexpr double SLACK = 0.01;
    return outer.x <= inner.x + SLACK && outer.y <= inner.y + SLACK && outer.right() >= inner.right() - SLACK &&
           outer.bottom() >= inner.bottom() - SLACK;
}

void addPatch(Painter::Mesh& mesh, const Painter::Patch& patch, Rgba colour, const DrawState& state) {
    const Rect box = state.matrix.apply(patch.area);
    const Rect shown = box.intersection(state.clip);
    if (shown.empty())
        return;

    Polygon polygon;
    // The same unit corner picks a point of the area and of the texture, so the two stay matched
    // under any matrix.
    for (const Point unit : {Point{0, 0}, Point{1, 0}, Point{1, 1}, Point{0, 1}}) {
        const auto within = [unit](const Rect& r) { return Point{r.x + unit.x * r.width, r.y + unit.y * r.height}; };
        const Point at = state.matrix.apply(within(patch.area));
        const Point uv = within(patch.uv);
        polygon.add({static_cast<float>(at.x), static_cast<float>(at.y), colour, static_cast<float>(uv.x),
                     static_cast<float>(uv.y)});
    }
    if (!encloses(state.clip, box)) {
        polygon.cut(&Vertex::x, state.clip.x, -1);
        polygon.cut(&Vertex::x, state.clip.right(), 1);
        polygon.cut(&Vertex::y, state.clip.y, -1);
        polygon.cut(&Vertex::y, state.clip.bottom(), 1);
    }
    // A turned patch can miss the clip altogether although the box around it meets it.
    if (polygon.size < 3)
        return;

    const auto first = static_cast<int>(mesh.vertices.size());
    // `reset` leaves the old bounds standing, so the first patch replaces them instead of joining
    // them.
    mesh.bounds = first == 0 ? shown : mesh.bounds.united(shown);
    mesh.vertices.insert(mesh.vertices.end(), polygon.corners.begin(), polygon.corners.begin() + polygon.size);
    // The polygon is convex, so a fan from its first corner fills it: five corners give 0-1-2,
    // 0-2-3 and 0-3-4.
    for (int corner = 2; corner < static_cast<int>(polygon.size); ++corner)
        mesh.indices.insert(mesh.indices.end(), {first, first + corner - 1, first + corner});
}

// Bit for bit, which is much quicker than value by value, and never takes two pictures for one.
template <typename T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
// Padding would hold whatever it held, and make equal vertices differ.
static_assert(sizeof(Vertex) == 4 * sizeof(float) + sizeof(Rgba));

// Whether the two point at the same object, or both at none. A texture that has gone since is not the same
// as one made later at its address.
bool sameOwner(const std::weak_ptr<GpuTexture>& then, const std::shared_ptr<GpuTexture>& now) {
    return !then.owner_before(now) && !now.owner_before(then);
}

void reset(Painter::Mesh& mesh, const std::shared_ptr<GpuTexture>& texture, Blend blend) {
    mesh.texture = texture;
    mesh.blend = blend;
    mesh.vertices.clear();
    mesh.indices.clear();
}

} // namespace

// The joint bounds are a quick first test. They also cover gaps between the pieces, so a hit there
// must be confirmed piece by piece.
bool Painter::Batch::overlaps(const Rect& area) const {
    const auto meets = [&](const Rect& piece) { return !piece.intersection(area).empty(); };
    return meets(mesh.bounds) && std::ranges::any_of(pieces, meets);
}

// The flushed mesh has already let go of its texture, so the weak `drawn` stands in for it. The
// version tells when the same texture has new pixels.
bool Painter::Batch::repeats(const Batch& flushed) const {
    const auto& texture = mesh.texture;
    return sameOwner(flushed.drawn, texture) && (!texture || texture->version() == flushed.drawnVersion) &&
           mesh.blend == flushed.mesh.blend && sameBits(mesh.vertices, flushed.mesh.vertices) &&
           sameBits(mesh.indices, flushed.mesh.indices);
}

void Painter::begin(const Rect& viewport, double pixelScale) {
    m_viewport = viewport;
    m_pixelScale = pixelScale;
    m_used = 0;
}

void Painter::draw(const std::shared_ptr<GpuTexture>& texture, std::span<const Patch> patches, std::uint32_t colour,
                   const DrawState& state) {
    // A faded object must blend with what lies beneath, even when its state says opaque.
    const bool opaque = state.opaque && state.alpha == 1;
    const Rgba tint = premultiplied(colour, state.alpha);
    reset(m_scratch, texture, opaque ? Blend::Opaque : Blend::Normal);
    for (const Patch& patch : patches)
        addPatch(m_scratch, patch, tint, state);
    if (m_scratch.indices.empty())
        return;

    const bool upright = state.matrix.b == 0 && state.matrix.c == 0;
    // One opaque patch over the whole viewport hides all that was drawn before, so those batches
    // are dropped. It must be upright and alone, because the bounds of a turned patch or of
    // several can take in places that stay uncovered.
    if (opaque && upright && patches.size() == 1 && encloses(m_scratch.bounds, m_viewport))
        m_used = 0;
    draw(m_scratch);
}

void Painter::draw(const Mesh& mesh) {
    Mesh& batch = batchFor(mesh);
    const auto first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    // Indices count from the mesh's own first vertex: in a batch that holds 8 vertices, 0, 1, 2
    // become 8, 9, 10.
    for (const int index : mesh.indices)
        batch.indices.push_back(first + index);
}

Painter::Mesh& Painter::batchFor(const Mesh& mesh) {
    // Joining an earlier batch puts the mesh beneath every later one, so the search goes backwards
    // and stops at the first batch that it overlaps. A matching batch may overlap, since order is
    // kept within it.
    for (std::size_t i = m_used; i-- > 0;) {
        Batch& batch = m_batches[i];
        if (batch.mesh.texture == mesh.texture && batch.mesh.blend == mesh.blend) {
            batch.mesh.bounds = batch.mesh.bounds.united(mesh.bounds);
            batch.pieces.push_back(mesh.bounds);
            return batch.mesh;
        }
        if (batch.overlaps(mesh.bounds))
            break;
    }

    if (m_used == m_batches.size())
        m_batches.emplace_back();
    Batch& batch = m_batches[m_used++];
    reset(batch.mesh, mesh.texture, mesh.blend);
    batch.mesh.bounds = mesh.bounds;
    batch.pieces.assign(1, mesh.bounds);
    return batch.mesh;
}

std::vector<Painter::Mesh> Painter::meshes() const {
    std::vector<Mesh> result;
    result.reserve(m_used);
    for (const Batch& batch : std::span(m_batches).first(m_used))
        result.push_back(batch.mesh);
    return result;
}

bool Painter::repeatsLastFlush() const {
    return std::ranges::equal(std::span(m_batches).first(m_used), std::span(m_flushed).first(m_flushedCount),
                              [](const Batch& now, const Batch& then) { return now.repeats(then); });
}

void Painter::flush(Gpu& gpu, GpuTexture* target) {
    gpu.begin(target);
    for (Batch& batch : std::span(m_batches).first(m_used)) {
        const auto& texture = batch.mesh.texture;
        gpu.draw(texture.get(), batch.mesh.blend, batch.mesh.vertices, batch.mesh.indices);
        // Recorded before `discard` drops the texture, for the next picture's `repeats`.
        batch.drawn = texture;
        batch.drawnVersion = texture ? texture->version() : 0;
    }
    // The swap keeps this picture for comparison and reuses the older one's memory. `m_used` stays
    // as it is, so `drawCalls` still answers afterwards.
    std::swap(m_batches, m_flushed);
    m_flushedCount = m_used;
    discard();
}

// What the last flush drew stays comparable, as its vertices, indices and weak `drawn` are
// untouched.
void Painter::discard() {
    // A texture that the game lets go of must not stay in memory for our sake.
    m_scratch.texture.reset();
    for (auto* batches : {&m_batches, &m_flushed})
        for (Batch& batch : *batches)
            batch.mesh.texture.reset();
}

} // namespace zumbary

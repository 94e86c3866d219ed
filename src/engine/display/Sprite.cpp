/*
 * Keeps an ordered list of owned children and two caches derived from it: the bounds and, once
 * flattened, the recorded meshes. Changes to the list or to the clip rectangle go through
 * childrenChanged, which drops both, here and in the sprites above. The bounds are worked out
 * again when next asked for, and the meshes once drawing has met the same state twice.
 */
#include "engine/display/Sprite.h"

#include "engine/display/Painter.h"

#include <stdexcept>

namespace zumbary {

struct Sprite::Flattened {
    std::optional<DrawState> state; // In which the children were last drawn; none once they have changed.
    double pixelScale = 0;
    std::optional<std::vector<Painter::Mesh>> meshes;
};

Sprite::Sprite() = default;

Sprite::~Sprite() {
    // The list is destroyed only after this body, so by then no child points to a parent that is
    // half gone.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

void Sprite::insert(Owned<DisplayObject> child, int index) {
    DisplayObject& added = *child;
    added.m_parent = this;
    // With three children, index 9 becomes 3, which is on top, and -2 becomes 0.
    m_children.insert(m_children.begin() + std::clamp(index, 0, numChildren()), std::move(child));
    childrenChanged();
    // This comes last because it may run the child's own code, which must find the parent, the
    // list and the caches already in order.
    if (!alive())
        added.disposeInPlace();
    else if (onStage())
        added.enterStage();
}

Owned<DisplayObject> Sprite::extract(const DisplayObject& child) {
    const int index = childIndex(child);
    if (index < 0)
        return nullptr;
    Owned<DisplayObject> removed = std::move(m_children[index]);
    m_children.erase(m_children.begin() + index);
    removed->m_parent = nullptr;
    childrenChanged();
    return removed;
}

void Sprite::removeChildren() {
    // Looks at the list afresh on each turn, since disposing a child may run code that changes it.
    while (!m_children.empty())
        extract(*m_children.back()).reset();
}

int Sprite::childIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find_if(m_children, [&](const auto& each) { return each.get() == &child; });
    return found == m_children.end() ? -1 : static_cast<int>(found - m_children.begin());
}

void Sprite::setChildIndex(DisplayObject& child, int index) {
    Owned<DisplayObject> moving = extract(child);
    if (!moving)
        throw std::logic_error("Only a child can be moved among the children");
    // The extraction has already dropped the caches, and the child never counts as newly added, so
    // it does not enter the stage again. The index is counted without the child itself: among
    // three children, index 5 becomes 2.
    child.m_parent = this;
    m_children.insert(m_children.begin() + std::clamp(index, 0, numChildren()), std::move(moving));
}

bool Sprite::contains(const DisplayObject& object) const {
    return &object == this || (object.parent() && contains(*object.parent()));
}

void Sprite::setClipRect(const std::optional<Rect>& rect) {
    m_clipRect = rect;
    childrenChanged();
}

void Sprite::flatten() {
    m_flattened = std::make_unique<Flattened>();
}

// A sprite takes its children's bounds before it caches anything. So where one has no bounds, none above it
// has a cache left either, and the many things that move in one frame share a single walk to the top.
void Sprite::childrenChanged() {
    for (Sprite* sprite = this; sprite && sprite->m_bounds; sprite = sprite->parent()) {
        sprite->m_bounds.reset();
        // Emptied but not removed, so the sprite stays flattened and can record again.
        if (sprite->m_flattened)
            *sprite->m_flattened = {};
    }
}

Rect Sprite::localBounds() const {
    if (!m_bounds)
        m_bounds = boundsOfChildren();
    return boundsAround(*m_bounds);
}

Rect Sprite::boundsOfChildren() const {
    std::optional<Rect> all;
    // An empty child's zero box at (0, 0) would otherwise stretch a 50 by 50 box at (100, 100) to
    // 150 by 150.
    for (const auto& child : m_children)
        if (const Rect box = child->bounds(); box.width > 0 || box.height > 0)
            all = all ? all->united(box) : box;
    const Rect bounds = all.value_or(Rect{});
    return m_clipRect ? bounds.intersection(*m_clipRect) : bounds;
}

DisplayObject* Sprite::hitTest(Point point) {
    if (m_clipRect && !m_clipRect->contains(point))
        return nullptr;
    // Children are drawn first to last, so the walk goes backwards to find the one on top. A child
    // whose transform has no inverse, as when scaled to zero, cannot be hit.
    for (auto topmost = m_children.rbegin(); topmost != m_children.rend(); ++topmost) {
        const auto& child = *topmost;
        if (!child->visible() || !child->touchable())
            continue;
        const auto inverse = child->transform().inverted();
        if (DisplayObject* hit = inverse ? child->hitTest(inverse->apply(point)) : nullptr)
            return hit;
    }
    return nullptr;
}

void Sprite::draw(Painter& painter, const DrawState& state) {
    if (!m_flattened)
        return drawChildren(painter, state);

    // Recording costs more than drawing, so it waits until the picture has stood still for a frame.
    Flattened& cache = *m_flattened;
    // The first frame in a new state only notes it and draws directly, the second records the
    // meshes, and later ones replay them.
    if (cache.state != state || cache.pixelScale != painter.pixelScale()) {
        cache = {state, painter.pixelScale()};
        return drawChildren(painter, state);
    }
    if (!cache.meshes) {
        Painter recorder;
        recorder.begin(painter.viewport(), painter.pixelScale());
        drawChildren(recorder, state);
        cache.meshes = recorder.meshes();
    }
    for (const Painter::Mesh& mesh : *cache.meshes)
        painter.draw(mesh);
}

void Sprite::drawChildren(Painter& painter, DrawState state) {
    // The state is a copy, so the narrower clip holds for these children only.
    if (m_clipRect)
        state.clip = state.clip.intersection(state.matrix.apply(*m_clipRect));
    for (const auto& child : m_children)
        child->render(painter, state);
}

std::vector<DisplayObject*> Sprite::childrenNow() const {
    std::vector<DisplayObject*> children(m_children.size());
    std::ranges::transform(m_children, children.begin(), [](const auto& child) { return child.get(); });
    return children;
}

void Sprite::enterStage() {
    // Copied before onAddedToStage runs: a child added in there is sent onto the stage by insert
    // and must not enter twice.
    const auto children = childrenNow();
    onAddedToStage();
    for (DisplayObject* child : children)
        if (child->parent() == this && child->alive())
            child->enterStage();
}

void Sprite::disposeChildren() {
    for (DisplayObject* child : childrenNow())
        if (child->parent() == this)
            child->disposeInPlace();
}

} // namespace zumbary

/*
 * Implements what display objects share: placement, disposal, events and the checks before
 * drawing. Setters record a value and report the change to the parent, while the matrix is worked
 * out only when transform() is next asked for. Disposal ends the object's life first and leaves
 * the freeing to the Graveyard, so code further up the call stack can still touch the object.
 * Event delivery relies on this, checking lives and removal flags before each call.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Graveyard.h"
#include "engine/display/Painter.h"
#include "engine/display/Stage.h"

namespace zumbary {

namespace {
// Glows and overflowing text reach a little beyond their bounds.
constexpr double CULLING_MARGIN = 24;
} // namespace

// Held by shared pointer, so that a notify() under way sees `removed` change on the entries it has
// copied.
struct DisplayObject::Subscription {
    std::string type;
    Life owner;
    Listener listener;
    bool removed = false;
};

void Disposer::operator()(DisplayObject* object) const {
    // Disposing an object twice does no harm, so this also suits one that dispose() has just taken
    // off the tree.
    object->dispose();
    Graveyard::get().bury(std::unique_ptr<DisplayObject>(object));
}

DisplayObject::DisplayObject() {
    ++Graveyard::get().m_objectCount;
}

DisplayObject::~DisplayObject() {
    --Graveyard::get().m_objectCount;
}

// While the parent is alive, `self` takes over ownership. When it goes out of scope the Disposer
// calls dispose() again, which finds the life already ended, and then buries the object. An object
// without a parent is only disposed here; its holder still owns it.
void DisplayObject::dispose() {
    // A disposed sprite keeps its children until it is freed.
    const auto self = m_parent && m_parent->alive() ? removeFromParent() : nullptr;
    disposeInPlace();
}

void DisplayObject::disposeInPlace() {
    if (!alive())
        return;
    // The life ends before onDispose() runs, so the object's listeners are already silent by then,
    // and a repeated disposal stops at the check above.
    endLife();
    onDispose();
    disposeChildren();
}

void DisplayObject::setPosition(double x, double y) {
    // Setting the same position again leaves the matrix and the ancestors' caches as they are.
    if (std::exchange(m_position, {x, y}) != Point{x, y})
        moved();
}

void DisplayObject::setPivot(double x, double y) {
    m_pivot = {x, y};
    moved();
}

void DisplayObject::alignPivot(double across, double down) {
    // Bounds need not start at zero: with x = -10 and a width of 100, the default share of 0.5
    // puts the pivot at 40.
    const Rect own = localBounds();
    setPivot(own.x + across * own.width, own.y + down * own.height);
}

void DisplayObject::setScale(double x, double y) {
    if (std::exchange(m_scale, {x, y}) != Point{x, y})
        moved();
}

void DisplayObject::setRotation(double radians) {
    // Takes off whole turns, so three quarters of a turn is stored as minus a quarter.
    m_rotation = std::remainder(radians, 2 * std::numbers::pi);
    moved();
}

void DisplayObject::setWidth(double width) {
    // An object 50 wide that is set to 100 gets a scale of 2, or -2 if it was mirrored. One
    // without any width keeps its scale, as there is nothing to divide by.
    if (const double own = localBounds().width; own > 0)
        setScaleX((scaleX() < 0 ? -width : width) / own);
}

void DisplayObject::setHeight(double height) {
    if (const double own = localBounds().height; own > 0)
        setScaleY((scaleY() < 0 ? -height : height) / own);
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayObject::setAlpha(double alpha) {
    m_alpha = std::clamp(alpha, 0.0, 1.0);
    changed();
}

void DisplayObject::setVisible(bool visible) {
    if (std::exchange(m_visible, visible) != visible)
        changed();
}

void DisplayObject::setOpaque(bool opaque) {
    m_opaque = opaque;
    changed();
}

// For changes of place, scale or rotation. Opacity and visibility call changed() alone, since they
// leave the matrix valid.
void DisplayObject::moved() {
    m_transformStale = true;
    changed();
}

void DisplayObject::changed() {
    if (m_parent)
        m_parent->childrenChanged();
}

bool DisplayObject::onStage() const {
    const DisplayObject* top = this;
    while (top->m_parent)
        top = top->m_parent;
    return dynamic_cast<const Stage*>(top) != nullptr;
}

Owned<DisplayObject> DisplayObject::removeFromParent() {
    return m_parent ? m_parent->extract(*this) : nullptr;
}

void DisplayObject::bringToFront() {
    if (m_parent)
        m_parent->setChildIndex(*this, m_parent->numChildren() - 1);
}

const Matrix& DisplayObject::transform() const {
    // Clears the flag and rebuilds in one step, so several setters in a row cost one calculation.
    if (std::exchange(m_transformStale, false)) {
        const double cos = std::cos(m_rotation);
        const double sin = std::sin(m_rotation);
        m_transform = {m_scale.x * cos, m_scale.x * sin, -m_scale.y * sin, m_scale.y * cos};
        // Chosen so that the pivot lands on the position. With position (100, 50), pivot (10, 10),
        // scale 2 and no rotation, the pivot scales to (20, 20) and the translation becomes (80,
        // 30).
        const Point origin = m_position - m_transform.apply(m_pivot);
        m_transform.tx = origin.x;
        m_transform.ty = origin.y;
    }
    return m_transform;
}

Matrix DisplayObject::stageTransform() const {
    return m_parent ? m_parent->stageTransform() * transform() : transform();
}

Point DisplayObject::globalToLocal(Point point) const {
    // A scale of zero somewhere up the tree leaves no inverse; a default Matrix then stands in for
    // it.
    return stageTransform().inverted().value_or(Matrix{}).apply(point);
}

DisplayObject* DisplayObject::hitTest(Point point) {
    return localBounds().contains(point) ? this : nullptr;
}

void DisplayObject::addEventListener(std::string_view type, const Owner& owner, Listener listener) {
    // Removing first keeps to one listener for each owner and type. The new one goes to the end of
    // the list and so is called last.
    removeEventListener(type, owner);
    m_subscriptions.push_back(
        std::make_shared<Subscription>(Subscription{std::string(type), owner.life(), std::move(listener)}));
}

void DisplayObject::removeEventListener(std::string_view type, const Owner& owner) {
    std::erase_if(m_subscriptions, [&](const auto& subscription) {
        // Entries of owners that are gone are swept out too, whatever their type. The flag also
        // silences entries that a running notify() still holds in its copy.
        subscription->removed =
            !subscription->owner.alive() || (subscription->owner == owner.life() && subscription->type == type);
        return subscription->removed;
    });
}

void DisplayObject::addTouchListener(const Owner& owner, std::function<void(const Touch&)> listener) {
    // Whoever sends Event::TOUCH has to pass a Touch* as its data, because the wrapper
    // dereferences it.
    addEventListener(Event::TOUCH, owner,
                     [listener = std::move(listener)](Event& event) { listener(*event.get<Touch*>()); });
}

void DisplayObject::dispatchEvent(std::string_view type, std::any data) {
    Event event{type, *this, std::move(data)};
    notify(event);
}

void DisplayObject::bubbleEvent(std::string_view type, std::any data) {
    // The chain is fixed before any listener runs, so a handler that moves or removes an object
    // does not change who is told. Links disposed on the way are skipped by notify().
    std::vector<DisplayObject*> chain;
    for (DisplayObject* link = this; link; link = link->m_parent)
        chain.push_back(link);

    Event event{type, *this, std::move(data)};
    for (DisplayObject* link : chain)
        if (!event.stopped)
            link->notify(event);
}

// Everything is checked again before each call, because a listener may dispose this object, end
// another owner's life or remove a subscription. One added meanwhile first hears the next event.
void DisplayObject::notify(Event& event) {
    // A copy, since listeners may come and go meanwhile.
    for (const auto& subscription : std::vector(m_subscriptions))
        if (alive() && !subscription->removed && subscription->type == event.type && subscription->owner.alive())
            subscription->listener(event);
}

void DisplayObject::render(Painter& painter, const DrawState& parent) {
    // A scale of zero on either axis leaves nothing to see, so it is treated like being hidden.
    if (!m_visible || m_alpha <= 0 || m_scale.x == 0 || m_scale.y == 0)
        return;
    // Opacity multiplies down the tree: 0.5 within 0.5 is drawn at 0.25. Opaqueness, once set,
    // holds for everything below.
    const DrawState state{parent.matrix * transform(), parent.clip, parent.alpha * m_alpha, parent.opaque || m_opaque};
    if (!state.matrix.apply(localBounds()).grown(CULLING_MARGIN).intersection(state.clip).empty())
        draw(painter, state);
}

} // namespace zumbary

// The base of everything in the display tree: a place, a size, an opacity, and events.
//
// A parent owns its children; an object that is off the tree is held by an `Owned`. `dispose` takes
// effect at once (off the tree; its listeners, tweens and timers and those of its children gone), but
// memory is freed only at the end of the frame, so a handler that disposes its own object can finish.
// After that frame a plain pointer to it dangles, where a `Ref` turns null.
#pragma once

#include "engine/Owner.h"
#include "engine/display/Event.h"
#include "engine/display/Matrix.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zumbary {

class Painter;
class Sprite;
struct DrawState;

// 0xRRGGBB.
using Colour = std::uint32_t;

struct Disposer {
    void operator()(DisplayObject* object) const;
};

// Sole ownership of a display object. Letting go of it disposes the object.
template <class T>
using Owned = std::unique_ptr<T, Disposer>;

template <class T, class... Arguments>
Owned<T> make(Arguments&&... arguments) {
    return Owned<T>(std::make_unique<T>(std::forward<Arguments>(arguments)...).release());
}

class DisplayObject : public Owner {
public:
    using Listener = std::function<void(Event&)>;

    DisplayObject();
    virtual ~DisplayObject();

    void dispose();

    const std::string& name() const { return m_name; }
    void setName(std::string_view name) { m_name = name; }

    // Where the pivot lies in the parent.
    double x() const { return m_position.x; }
    double y() const { return m_position.y; }
    Point position() const { return m_position; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(Point position) { setPosition(position.x, position.y); }
    void setPosition(double x, double y);

    // The point, in the object's own space, by which it is placed, scaled and turned.
    Point pivot() const { return m_pivot; }
    void setPivot(double x, double y);
    // Puts the pivot at these shares of the object's own bounds: by default, at its centre.
    void alignPivot(double across = 0.5, double down = 0.5);

    // A negative scale mirrors.
    double scaleX() const { return m_scale.x; }
    double scaleY() const { return m_scale.y; }
    void setScaleX(double scale) { setScale(scale, scaleY()); }
    void setScaleY(double scale) { setScale(scaleX(), scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double x, double y);

    // Radians, clockwise, kept between -pi and pi.
    double rotation() const { return m_rotation; }
    void setRotation(double radians);

    // The size of `bounds`. Setting it scales the object along its own axes, and keeps a mirroring.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    double alpha() const { return m_alpha; }
    void setAlpha(double alpha);
    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    // Touches pass through an object that is not touchable or not visible, and through its children.
    // Opacity makes no difference to them.
    bool touchable() const { return m_touchable; }
    void setTouchable(bool touchable) { m_touchable = touchable; }
    // A promise that the object and its children have no transparent pixels. They are drawn without
    // blending, and where one picture covers the screen, nothing is drawn beneath it.
    void setOpaque(bool opaque);

    Sprite* parent() const { return m_parent; }
    bool onStage() const;
    // Takes the object off the tree alive. Null if it has no parent.
    [[nodiscard]] Owned<DisplayObject> removeFromParent();
    void bringToFront();

    // The box around the object in its own space, in its parent's, and in the stage's.
    virtual Rect localBounds() const = 0;
    Rect bounds() const { return transform().apply(localBounds()); }
    Rect stageBounds() const { return stageTransform().apply(localBounds()); }
    // From the object's own space to its parent's, and to the stage's.
    const Matrix& transform() const;
    Matrix stageTransform() const;
    Point localToGlobal(Point point) const { return stageTransform().apply(point); }
    Point globalToLocal(Point point) const;
    // The topmost object that takes a touch at a point of this object's own space.
    virtual DisplayObject* hitTest(Point point);

    // An owner has one listener for a type on an object: adding another replaces it.
    void addEventListener(std::string_view type, const Owner& owner, Listener listener);
    void removeEventListener(std::string_view type, const Owner& owner);
    // Listens for Event::TOUCH: the touches on this object and on its children.
    void addTouchListener(const Owner& owner, std::function<void(const Touch&)> listener);
    void removeTouchListener(const Owner& owner) { removeEventListener(Event::TOUCH, owner); }
    // Tells this object's listeners only.
    void dispatchEvent(std::string_view type, std::any data = {});
    // Tells them, and then those of its ancestors as they are at this moment.
    void bubbleEvent(std::string_view type, std::any data = {});

    // Draws the object within its parent's state, unless it is hidden or off screen.
    void render(Painter& painter, const DrawState& parent);

protected:
    // Called when the object, or an ancestor with it, has been put on the stage.
    virtual void onAddedToStage() {}
    // Called once, on disposal, while the object's children are still alive.
    virtual void onDispose() {}
    virtual void draw(Painter& painter, const DrawState& state) = 0;
    // To be called whenever the object's look or bounds change: its ancestors cache both.
    void changed();

private:
    friend class Sprite;
    struct Subscription;

    virtual void enterStage() { onAddedToStage(); }
    virtual void disposeChildren() {}
    void disposeInPlace();
    void moved();
    void notify(Event& event);

    std::string m_name;
    Sprite* m_parent = nullptr;
    Point m_position;
    Point m_pivot;
    Point m_scale{1, 1};
    double m_rotation = 0;
    double m_alpha = 1;
    bool m_visible = true;
    bool m_touchable = true;
    bool m_opaque = false;
    mutable bool m_transformStale = false;
    mutable Matrix m_transform;
    std::vector<std::shared_ptr<Subscription>> m_subscriptions;
};

} // namespace zumbary

// A container of display objects, drawn from the first child to the last. Its bounds are those of all
// its children, hidden ones too, and it takes a touch only where one of them does.
//
//     Image& icon = add<Image>(atlas.getTexture("coinicon"));
#pragma once

#include "engine/display/DisplayObject.h"

#include <optional>

namespace zumbary {

class Sprite : public DisplayObject {
public:
    Sprite();
    ~Sprite() override;

    // Makes a child on top of the others.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return addChild(make<T>(std::forward<Arguments>(arguments)...));
    }
    template <class T>
    T& addChild(Owned<T> child) {
        return addChildAt(std::move(child), numChildren());
    }
    template <class T>
    T& addChildAt(Owned<T> child, int index) {
        T& added = *child;
        insert(std::move(child), index);
        return added;
    }
    // Takes a child off the tree alive. Null if it is not a child.
    template <class T>
    [[nodiscard]] Owned<T> removeChild(T& child) {
        return Owned<T>(static_cast<T*>(extract(child).release()));
    }
    // Disposes all children.
    void removeChildren();

    int numChildren() const { return static_cast<int>(m_children.size()); }
    DisplayObject& childAt(int index) const { return *m_children.at(index); }
    // -1 if it is not a child.
    int childIndex(const DisplayObject& child) const;
    void setChildIndex(DisplayObject& child, int index);
    // Whether the object is this one or lies anywhere below it.
    bool contains(const DisplayObject& object) const;

    // Children are shown and touched only inside this rectangle of the sprite's own space.
    const std::optional<Rect>& clipRect() const { return m_clipRect; }
    void setClipRect(const std::optional<Rect>& rect);

    // Keeps what the children draw as one cached batch. The cache renews itself whenever they change
    // or the sprite moves, so this is worth it for what mostly stands still, and never shows a stale picture.
    void flatten();

    Rect localBounds() const final;
    DisplayObject* hitTest(Point point) override;

protected:
    // For a sprite whose bounds are not simply those of its children.
    virtual Rect boundsAround(const Rect& children) const { return children; }
    void draw(Painter& painter, const DrawState& state) override;

private:
    friend class DisplayObject;
    struct Flattened;

    void insert(Owned<DisplayObject> child, int index);
    Owned<DisplayObject> extract(const DisplayObject& child);
    void childrenChanged();
    Rect boundsOfChildren() const;
    void drawChildren(Painter& painter, DrawState state);
    // For a walk that runs the children's own code, which may change the list.
    std::vector<DisplayObject*> childrenNow() const;
    void enterStage() override;
    void disposeChildren() override;

    std::vector<Owned<DisplayObject>> m_children;
    std::optional<Rect> m_clipRect;
    mutable std::optional<Rect> m_bounds;
    std::unique_ptr<Flattened> m_flattened;
};

} // namespace zumbary

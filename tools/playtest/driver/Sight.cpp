/*
 * Works out from the display tree what shows on the stage, and where a touch would reach it.
 * collect walks from parent to child with the clip and opacity gathered so far and makes a flat
 * list, which the searches then filter. touchPoint tries points of a sighting's area against the
 * stage's own hit test, and reaches decides whether what was hit will do. Sightings hold bare
 * pointers into the tree, so use them before the tree changes.
 */
#include "playtest/driver/Sight.h"

#include "engine/display/Button.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"

#include <array>

namespace zumbary {

namespace {

constexpr double FAINTEST_ALPHA = 0.1;

struct View {
    Rect clip;
    double alpha = 1;
};

// The view is passed by value, so what one branch does to its clip and opacity does not touch its
// siblings.
void collect(DisplayObject& object, View view, std::vector<Sighting>& seen) {
    view.alpha *= object.alpha();
    // Opacity multiplies on the way down: a child at 0.3 in a parent at 0.3 comes to 0.09, below
    // the limit, and is dropped with everything inside it.
    if (!object.visible() || view.alpha < FAINTEST_ALPHA)
        return;
    const Matrix transform = object.stageTransform();

    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    if (sprite && sprite->clipRect())
        view.clip = view.clip.intersection(transform.apply(*sprite->clipRect()));
    const auto* field = dynamic_cast<const TextField*>(&object);
    const Rect area = view.clip.intersection(transform.apply(field ? field->textBounds() : object.localBounds()));
    if (area.empty())
        return;

    // Added before its children, which are drawn over it; this keeps the list in drawing order.
    seen.push_back({&object, area});
    for (int index = 0; sprite && index < sprite->numChildren(); ++index)
        collect(sprite->childAt(index), view, seen);
}

std::string oneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

bool matches(const DisplayObject& object, const Target& target) {
    if (target.kind == Target::Kind::Text) {
        const auto* field = dynamic_cast<const TextField*>(&object);
        return field && oneLine(field->text()) == oneLine(target.value);
    }
    const auto* image = dynamic_cast<const Image*>(&object);
    // The object's own name and that of its picture count alike, so one name may yield several
    // sightings.
    return object.name() == target.value || (image && image->texture().name() == target.value);
}

bool isWithin(const DisplayObject& object, const DisplayObject& whole) {
    const auto* sprite = dynamic_cast<const Sprite*>(&whole);
    return &object == &whole || (sprite && sprite->contains(object));
}

const Button* enclosingButton(const DisplayObject* object) {
    for (; object; object = object->parent())
        if (const auto* button = dynamic_cast<const Button*>(object))
            return button;
    return nullptr;
}

// A control that is no Button is a container of pictures, labels and touch areas, any of which may take
// the touch for the others. Something that fills much of the screen is no such part but a backdrop,
// unless the object lies directly on it or under it.
bool areOfOneControl(const DisplayObject& object, const DisplayObject& hit, const Rect& screen) {
    // Siblings pass at once. Otherwise the touched object must be small enough to be a part, and
    // its parent must hold the object too.
    const Sprite* control = hit.parent();
    if (control == object.parent())
        return true;
    // On a screen of 800 by 600 the limit is 240000 square pixels: a picture that shows 600 by 500
    // of itself is a backdrop.
    const Rect area = hit.stageBounds().intersection(screen);
    if (!control->contains(object) || area.width * area.height > screen.width * screen.height / 2)
        return false;
    // The parent may be at most twice as large as the touched part in one direction. Around a part
    // of 100 by 40, a parent of 190 by 300 passes by its width, while one of 250 by 90 fails both
    // ways.
    return control->width() <= 2 * hit.width() || control->height() <= 2 * hit.height();
}

bool reaches(Stage& stage, const DisplayObject& object, Point point) {
    const DisplayObject* hit = stage.viewport().contains(point) ? stage.hitTest(point) : nullptr;
    if (!hit)
        return false;
    // A disabled button in front rules the point out, whatever the object is.
    if (const Button* pressed = enclosingButton(hit); pressed && !pressed->enabled())
        return false;
    // For a button's label or icon the hit test has to name the button itself.
    if (const Button* own = enclosingButton(&object))
        return hit == own;
    return isWithin(*hit, object) || areOfOneControl(object, *hit, stage.viewport());
}

} // namespace

std::vector<Sighting> objectsOnScreen(Stage& stage) {
    std::vector<Sighting> seen;
    const View whole{.clip = stage.viewport()};
    collect(stage.classicLayer(), whole, seen);
    // The classic layer holds only the loading banner, which covers everything while it shows.
    if (seen.size() <= 1) {
        seen.clear();
        collect(stage.tree(), whole, seen);
    }
    return seen;
}

std::vector<Sighting> findOnScreen(Stage& stage, const Target& target) {
    std::vector<Sighting> seen = objectsOnScreen(stage);
    std::erase_if(seen, [&](const Sighting& sighting) { return !matches(*sighting.object, target); });
    return seen;
}

std::vector<std::string> textsOnScreen(Stage& stage) {
    std::vector<std::string> texts;
    for (const Sighting& sighting : objectsOnScreen(stage))
        if (const auto* field = dynamic_cast<const TextField*>(sighting.object); field && !field->text().empty())
            texts.push_back(oneLine(field->text()));
    return texts;
}

std::optional<Point> touchPoint(Stage& stage, const Sighting& sighting) {
    // The middle first; then around it, in case something small lies on top.
    constexpr std::array SHARES{0.5, 0.25, 0.75};
    // An area at 100, 40 of 200 by 80 is tried at 200, 80 first, then at 150, 80 and 250, 80, then
    // likewise along the rows at 60 and 100.
    const Rect& area = sighting.area;
    for (const double down : SHARES)
        for (const double across : SHARES)
            if (const Point point{area.x + across * area.width, area.y + down * area.height};
                reaches(stage, *sighting.object, point))
                return point;
    return std::nullopt;
}

} // namespace zumbary

// What a player can see and touch on the stage. An object is on screen if it is visible, not quite
// transparent, not clipped away, and not under the loading banner. What a dialog covers still counts as
// on screen, but cannot be touched.
#pragma once

#include "platform/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace zumbary {

class DisplayObject;
class Stage;

// Something to look for: a whole text, or the name of a display object or of the picture that it shows.
struct Target {
    enum class Kind { Text, Name };

    static Target text(std::string text) { return {Kind::Text, std::move(text)}; }
    static Target named(std::string name) { return {Kind::Name, std::move(name)}; }

    // As a script writes it.
    std::string describe() const { return kind == Kind::Text ? '"' + value + '"' : '@' + value; }

    Kind kind = Kind::Text;
    std::string value;
};

struct Sighting {
    DisplayObject* object = nullptr;
    Rect area; // The part of it that shows, in stage pixels.
};

// All three in drawing order. A line break in a text counts as a blank.
std::vector<Sighting> objectsOnScreen(Stage& stage);
std::vector<Sighting> findOnScreen(Stage& stage, const Target& target);
std::vector<std::string> textsOnScreen(Stage& stage);

// A place where a touch would reach the object, or the control that it is the label or icon of.
std::optional<Point> touchPoint(Stage& stage, const Sighting& sighting);

} // namespace zumbary

// Something that happened at a display object. A bubbling event goes on to each of the object's
// ancestors in turn until a listener stops it.
#pragma once

#include "platform/Input.h"

#include <any>
#include <string_view>

namespace zumbary {

class DisplayObject;

// One finger. All its events go to the object on which it began; should that leave the stage, to
// the nearest of its ancestors that is left.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point position; // All three in stage pixels.
    Point previous;
    Point start;
    double timestamp = 0; // Seconds.
    DisplayObject* target = nullptr;
    // The touch must not count as a tap: it has turned into a scroll, or the app lost the finger.
    bool cancelled = false;

    // The player has just taken the finger off, as at the end of a tap.
    bool lifted() const { return phase == TouchPhase::Ended && !cancelled; }
};

struct Event {
    // These bubble.
    static constexpr std::string_view TOUCH = "touch";         // Data: Touch*.
    static constexpr std::string_view WHEEL = "wheel";         // Data: double, notches towards the top.
    static constexpr std::string_view TRIGGERED = "triggered"; // From a button.
    // These happen at the stage.
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view KEY_DOWN = "keyDown"; // Data: Key.

    // The data, which must have been sent as exactly this type.
    template <class T>
    const T& get() const {
        return std::any_cast<const T&>(data);
    }
    void stopPropagation() { stopped = true; }

    std::string_view type;
    DisplayObject& target;
    std::any data;
    bool stopped = false;
};

} // namespace zumbary

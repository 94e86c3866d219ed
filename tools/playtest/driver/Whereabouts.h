// Which screen and which dialog the player has before them.
#pragma once

#include "engine/display/Sprite.h"

namespace zumbary {

class MenuController;
class Overlay;
class Stage;

// Null in the first moments of a run.
MenuController* screenController(Stage& stage);
// The pop-up or dialog that takes the touches; null if there is none.
Overlay* topDialog(Stage& stage);

// The first child of that class; null if there is none, or no parent.
template <class T>
T* childOf(const Sprite* parent) {
    for (int index = 0; parent && index < parent->numChildren(); ++index)
        if (auto* found = dynamic_cast<T*>(&parent->childAt(index)))
            return found;
    return nullptr;
}

} // namespace zumbary

#include "engine/display/Graveyard.h"

#include "engine/display/DisplayObject.h"

namespace zumbary {

Graveyard::Graveyard() = default;

Graveyard::~Graveyard() {
    collect();
}

void Graveyard::bury(std::unique_ptr<DisplayObject> object) {
    m_buried.push_back(std::move(object));
}

void Graveyard::collect() {
    // Freeing a sprite buries its children in turn.
    while (!m_buried.empty())
        std::exchange(m_buried, {}).clear();
}

} // namespace zumbary

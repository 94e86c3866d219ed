// Keeps disposed display objects in memory until the end of the frame, when no handler of theirs can
// still be running.
#pragma once

#include "engine/Instance.h"

#include <memory>
#include <vector>

namespace zumbary {

class DisplayObject;

class Graveyard final : public Instance<Graveyard> {
public:
    Graveyard();
    ~Graveyard();

    void bury(std::unique_ptr<DisplayObject> object);
    void collect();

    // The display objects in memory, on the tree or off it; a number that keeps growing is a leak.
    int objectCount() const { return m_objectCount; }

private:
    friend class DisplayObject;

    std::vector<std::unique_ptr<DisplayObject>> m_buried;
    int m_objectCount = 0;
};

} // namespace zumbary

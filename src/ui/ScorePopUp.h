// Points that pop up on the play screen and fade away. Labels that have faded are used again.
#pragma once

#include "engine/Instance.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace zumbary {

class ScorePopUp final : public Instance<ScorePopUp> {
public:
    static ScorePopUp& RetInstance() { return get(); }
    // Disposes every label, also those that are showing.
    static void destroyInstance();

    // `point` is in the container's space.
    void ShowScore(Sprite& container, Point point, int value, bool rise = false);

private:
    Owned<TextField> takeLabel();

    std::vector<Ref<TextField>> m_labels;
    std::vector<Owned<TextField>> m_spare;
};

} // namespace zumbary

// Lets a level's honey cells appear, spread evenly over the bar's rise. A frozen or held bar does not delay them.
#pragma once

#include "level/LevelPart.h"
#include "model/board/LevelRules.h"

namespace zumbary {

class HoneyCellSchedule final : public LevelPart {
public:
    using LevelPart::LevelPart;

    void start();
    void cancel() { m_nextCell.cancel(); }

private:
    void HandleHoneyCells();

    HoneyCellPlan m_plan; // Its count is of those still to come.
    Timer m_nextCell{*this, [this] { HandleHoneyCells(); }};
};

} // namespace zumbary

// Lets a level's honey cells appear, spread evenly over the bar's rise. A frozen or held bar does not delay them.
#pragma once

#include "level/LevelPart.h"

namespace zumbary {

class HoneyCellSchedule final : public LevelPart {
public:
    using LevelPart::LevelPart;

    void start();
    void cancel() { m_nextCell.cancel(); }

private:
    void HandleHoneyCells(double interval);

    int m_iHoneyDropsRemaining = 0;
    Timer m_nextCell{*this};
};

} // namespace zumbary

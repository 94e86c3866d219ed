#include "level/play/HoneyCellSchedule.h"

#include "engine/Engine.h"
#include "level/Profile.h"
#include "level/screen/GameGrid.h"

namespace zumbary {

void HoneyCellSchedule::start() {
    m_plan = planHoneyCells(m_game.level(), ownsUpgrade(Constants::UPGRADE_HONEYBOOST), Engine::get().random());
    m_nextCell.start(HoneyCellPlan::FIRST_DELAY);
}

void HoneyCellSchedule::HandleHoneyCells() {
    if (!m_game.isGameActive() || m_plan.count <= 0)
        return;
    if (m_screen.grid.AddHoneyCell())
        --m_plan.count;
    m_nextCell.start(m_plan.interval);
}

} // namespace zumbary

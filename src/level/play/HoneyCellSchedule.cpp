/*
 * Takes a count and an interval from planHoneyCells, then lets one timer re-arm itself until the
 * count is used up or play is no longer active.
 */
#include "level/play/HoneyCellSchedule.h"

#include "engine/Engine.h"
#include "level/Profile.h"
#include "level/screen/GameGrid.h"
#include "model/board/LevelRules.h"

namespace zumbary {

void HoneyCellSchedule::start() {
    const HoneyCellPlan plan =
        planHoneyCells(m_game.level(), ownsUpgrade(Constants::UPGRADE_HONEYBOOST), Engine::get().random());
    m_iHoneyDropsRemaining = plan.count;
    m_nextCell.start(HoneyCellPlan::FIRST_DELAY, [this, plan] { HandleHoneyCells(plan.interval); });
}

void HoneyCellSchedule::HandleHoneyCells(double interval) {
    if (!m_game.isGameActive() || m_iHoneyDropsRemaining <= 0)
        return;
    // A failed attempt leaves the count as it is, to be tried again an interval later.
    if (m_screen.m_GameGrid.AddHoneyCell())
        --m_iHoneyDropsRemaining;
    m_nextCell.start(interval, [this, interval] { HandleHoneyCells(interval); });
}

} // namespace zumbary

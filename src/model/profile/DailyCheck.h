// Decides whether the daily reward is due. Days turn at local midnight.
#pragma once

#include "engine/Instance.h"

namespace zumbary {

class DailyCheck final : public Instance<DailyCheck> {
public:
    // 0 when today's reward has been collected; otherwise the streak that collecting it would give.
    static int checkLogin();
    // Counts the day of the last `checkLogin` as collected.
    static void commitDayValue();

private:
    int m_day = 0;
};

} // namespace zumbary

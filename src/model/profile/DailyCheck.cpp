#include "model/profile/DailyCheck.h"

#include "catalogue/Settings.h"
#include "model/ThePlatform.h"
#include "model/profile/ZumbaryPlayer.h"

namespace zumbary {
namespace {

constexpr std::int64_t MS_PER_MINUTE = 60'000;
// Testers get a new day every hour.
constexpr int MINUTES_PER_DAY = Constants::DEPLOY_VORN && !Constants::DEBUG_BUGFINDERS ? 24 * 60 : 60;

} // namespace

int DailyCheck::checkLogin() {
    const Clock& clock = thePlatform().clock();
    // Local time's offset is added, so that the day turns at the player's own midnight, not hours before or after.
    const int day = boundedCount((clock.epochMs() / MS_PER_MINUTE + clock.utcOffsetMinutes()) / MINUTES_PER_DAY);
    get().m_day = day;
    const ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    return day > player.dailyLoginValue ? player.getNextDailyValue(day) : 0;
}

void DailyCheck::commitDayValue() {
    ZumbaryPlayer::RetInstance().updateDailyCheck(get().m_day);
}

} // namespace zumbary

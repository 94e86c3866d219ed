/*
 * Copies the shared run values when a RunScope is built and writes them back when its destructor
 * calls the stored closure.
 */
#include "catalogue/RunState.h"

#include <tuple>

namespace zumbary::Constants {
namespace {

template <class... Values>
std::function<void()> restorerOf(Values&... values) {
    // The globals are captured by reference and the copies by value.
    return [&values..., saved = std::tuple(values...)] { std::tie(values...) = saved; };
}

} // namespace

// A value missing from this list would keep its changes.
RunScope::RunScope()
    : m_restore(restorerOf(isAndroid, sDevice, fGlobalWidth, fGlobalHeight, fGlobalScale, fSpritesheetScale, realWidth,
                           realHeight, iPhoneTextOffsetValue, fImageScale, fBackgroundScale, fBackgroundY, fGridX,
                           fGridY, bannerReady, initialFBLogin, showInviteOverlay, dailyRewardDisplayed, bJustRemove,
                           CURRENT_VERSION_LATEST, CURRENT_VERSION_MESSAGE, CURRENT_VERSION_DISPLAYED,
                           achievementEventDispatcher, newlyAchieved)) {}

} // namespace zumbary::Constants

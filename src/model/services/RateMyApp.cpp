/*
 * Chooses a store from the manufacturer text, builds the review page's address from the settings,
 * and opens it.
 */
#include "model/services/RateMyApp.h"

#include "model/ThePlatform.h"

namespace zumbary {

std::string RateMyApp::address(std::string_view manufacturer) const {
    // A case-sensitive search: "Android Linux" matches, while "android" and everything else fall
    // through to the Apple address, which needs both host and id.
    if (manufacturer.find("Android") != std::string_view::npos)
        return PLAY_APP_ID.empty() ? "" : "market://details?id=" + PLAY_APP_ID + "&reviewId=0";
    if (APPLE_HOST.empty() || APPLE_APP_ID.empty())
        return {};
    return "http://" + APPLE_HOST +
           "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?onlyLatestVersion=false&type=Purple+Software&id=" +
           APPLE_APP_ID;
}

void RateMyApp::OpenRatePage() {
    if (const std::string page = RateMyApp().address(thePlatform().device().manufacturer); !page.empty())
        thePlatform().openLink(page);
}

} // namespace zumbary

// The game's review page in the device's store.
#pragma once

#include "catalogue/Settings.h"

namespace zumbary {

struct RateMyApp {
    std::string APPLE_HOST = Constants::RATE_APPLE_HOST;
    std::string APPLE_APP_ID = Constants::RATE_APPLE_APP_ID;
    std::string PLAY_APP_ID = Constants::RATE_PLAY_APP_ID;

    // Empty when the settings name no store for the device.
    std::string address(std::string_view manufacturer) const;

    // Opens the page outside the app, if there is one.
    static void OpenRatePage();
};

} // namespace zumbary

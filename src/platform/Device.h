// What the device says about itself. The shell derives the device class from it.
#pragma once

#include <string>

namespace zumbary {

struct Device {
    std::string version;      // Platform and runtime version: "MAC 1,0,0,0", "IOS 1,0,0,0" or "AND 1,0,0,0".
    std::string os;           // On iOS it holds the model identifier: "iPhone OS 7.1 iPhone5,2".
    std::string manufacturer; // It holds "Android" on Android.
    int screenWidth = 0;      // The whole screen in pixels, which is also the size of the stage.
    int screenHeight = 0;
    bool androidEntry = false; // Whether the app is started through its Android entry.
};

} // namespace zumbary

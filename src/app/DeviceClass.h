// Sorts a device into one of five classes, each with a design size, for which the screens are laid out,
// and the scales of its interface and its textures.
#pragma once

#include "platform/Device.h"

#include <string_view>

namespace zumbary {

struct DeviceClass {
    std::string_view name;
    int designWidth = 0;
    int designHeight = 0;
    double globalScale = 1;
    double spritesheetScale = 1;

    bool operator==(const DeviceClass&) const = default;
};

struct DeviceMetrics {
    DeviceClass deviceClass;
    bool android = false;
    int realWidth = 0; // The viewport: the whole screen on Android, the design size elsewhere.
    int realHeight = 0;
};

DeviceMetrics measureDevice(const Device& device);
// Writes them to Constants, where the rest of the game reads them.
void publishMetrics(const DeviceMetrics& metrics);

} // namespace zumbary

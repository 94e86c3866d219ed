// The device libraries: which version of the packaged pictures each class of device loads.
#pragma once

#include <string_view>

namespace zumbary {

struct DeviceLibrary {
    bool fullSize = false; // Else the reduced sheets.
    std::string_view background;
};

inline constexpr DeviceLibrary AssetRetina{true, "assets/ipadgamebg.atf"};
inline constexpr DeviceLibrary AssetTablet{false, AssetRetina.background};
inline constexpr DeviceLibrary AssetPhone{false, "assets/iphonegamebg.atf"};
inline constexpr DeviceLibrary AssetPhone5 = AssetPhone; // The phones' background is cut for the taller screen.

constexpr DeviceLibrary libraryFor(std::string_view deviceClass) {
    if (deviceClass == "iPad3")
        return AssetRetina;
    if (deviceClass == "iPad1" || deviceClass == "iPad2")
        return AssetTablet;
    return deviceClass == "iPhone5" ? AssetPhone5 : AssetPhone;
}

} // namespace zumbary

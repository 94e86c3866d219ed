/*
 * Turns a device name into the version strings and screen size that the desktop poses with. Fixed
 * names come from a table; any other name must start with the Android prefix and carry its own
 * size, which is parsed and checked against a range. What fits neither throws, with the valid
 * choices in the message.
 */
#include "desktop/system/DeviceProfiles.h"

#include <array>
#include <charconv>
#include <stdexcept>

namespace zumbary {

namespace {

struct Profile {
    std::string_view name;
    const char* version;
    const char* os;
    const char* manufacturer;
    int width;
    int height;
};

// The shell knows two desktop runtimes, and the desktop poses as the one that allows several fingers.
constexpr std::array PROFILES{
    Profile{"desktop", "MAC 1,0,0,0", "Linux", "Desktop", 768, 1024},
    Profile{"iphone4", "IOS 1,0,0,0", "iPhone OS 7.1 iPhone3,1", "iOS", 640, 960},
    Profile{"iphone5", "IOS 1,0,0,0", "iPhone OS 7.1 iPhone5,2", "iOS", 640, 1136},
    Profile{"ipad2", "IOS 1,0,0,0", "iPhone OS 7.1 iPad2,1", "iOS", 768, 1024},
    Profile{"ipad3", "IOS 1,0,0,0", "iPhone OS 7.1 iPad3,1", "iOS", 1536, 2048},
};

constexpr std::string_view ANDROID_PREFIX = "android-";
constexpr int MIN_SIDE = 200;
constexpr int MAX_SIDE = 4096;

// 0 unless the whole text is a length that a screen may have.
int readSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that it cannot use, so 800px ends short and is
    // refused. For empty text or an overflow the side stays 0, which the range refuses.
    const bool whole = std::from_chars(text.data(), end, side).ptr == end;
    return whole && side >= MIN_SIDE && side <= MAX_SIDE ? side : 0;
}

} // namespace

Device deviceNamed(std::string_view name) {
    for (const Profile& profile : PROFILES)
        if (profile.name == name)
            return {profile.version, profile.os, profile.manufacturer, profile.width, profile.height};

    const std::string complaint = "unknown device \"" + std::string(name) + "\": ";
    if (!name.starts_with(ANDROID_PREFIX))
        throw std::runtime_error(complaint + "use " + std::string(DEVICE_NAMES));

    const std::string_view size = name.substr(ANDROID_PREFIX.size());
    const std::size_t cross = size.find('x');
    const int width = readSide(size.substr(0, cross));
    // android-800x1280 gives 800 and 1280. Without an x the height must be set to 0 by hand: npos
    // + 1 wraps round to 0, and android-800 would pass as 800 by 800.
    const int height = cross == std::string_view::npos ? 0 : readSide(size.substr(cross + 1));
    if (width == 0 || height == 0)
        throw std::runtime_error(complaint + "use android-WxH with sides from " + std::to_string(MIN_SIDE) + " to " +
                                 std::to_string(MAX_SIDE));
    return {"AND 1,0,0,0", "Linux", "Android Linux", width, height, true};
}

} // namespace zumbary

/*
 * Picks a design size and scales for a device and hands them to the rest of the game.
 * measureDevice takes one of three routes by the version text: desktop, Android or the rest.
 * Android screens are sorted by pixel size through a table of bands, the others by words found in
 * the lower-cased model text. Nothing changes in Constants until publishMetrics is given the
 * result.
 */
#include "app/DeviceClass.h"

#include "ui/Layout.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zumbary {
namespace {

constexpr DeviceClass SMALL_PHONE{"iPhone4", 320, 480, 0.5, 2};
constexpr DeviceClass TALL_PHONE{"iPhone5", 640, 1136};
constexpr DeviceClass TABLET{"iPad2", 768, 1024};

struct AndroidBand {
    int fromWidth;
    int fromHeight;
    DeviceClass deviceClass;
};

// The first band that a screen reaches is its own.
constexpr std::array<AndroidBand, 9> ANDROID_BANDS{{
    {1500, 0, {"iPad3", 1536, 2048, 2, 1}},
    {1080, 1701, {"iPad3", 1080, 1704, 1.5, 1.33333}},
    {1080, 0, {"iPad3", 1080, 1350, 1.33333, 1.5}},
    {960, 0, {"iPad3", 960, 1200, 1.33333, 1.5}},
    {768, 0, TABLET},
    {640, 1136, TALL_PHONE},
    {640, 0, {"iPhone5", 640, 960}},
    {600, 0, {"iPhone4", 600, 900, 0.9, 1.1}},
    {480, 0, {"iPhone4", 480, 720, 0.75, 1.33333}},
}};

// For an Android screen of this many pixels.
DeviceMetrics setDimensions(int width, int height) {
    // Both limits must be met, and the first match wins. A 1080 x 1920 screen fails the row for
    // 1500 and takes the one from 1701 high, while 1080 x 1600 falls to the row after it. A screen
    // narrower than 480 reaches no row and counts as a small phone.
    const auto band = std::ranges::find_if(
        ANDROID_BANDS, [&](const AndroidBand& row) { return width >= row.fromWidth && height >= row.fromHeight; });
    return {band == ANDROID_BANDS.end() ? SMALL_PHONE : band->deviceClass, true, width, height};
}

DeviceMetrics atDesignSize(const DeviceClass& deviceClass) {
    return {deviceClass, false, deviceClass.designWidth, deviceClass.designHeight};
}

bool holdsAny(std::string_view text, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return text.find(word) != text.npos; });
}

DeviceClass iosClass(const Device& device) {
    std::string model = device.os;
    std::ranges::transform(model, model.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (holdsAny(model, {"iphone5", "ipod5", "iphone6", "ipod6"}))
        return TALL_PHONE;
    // This class shares its name with SMALL_PHONE, but has twice the design size and both scales
    // at 1.
    if (holdsAny(model, {"iphone3", "ipod3", "iphone4", "ipod4"}))
        return {"iPhone4", 640, 960};
    if (holdsAny(model, {"iphone1", "ipod1", "iphone2", "ipod2"}))
        return SMALL_PHONE;
    if (holdsAny(model, {"ipad3", "ipad4"}))
        return {"iPad3", device.screenWidth, device.screenHeight, 2};
    // A model that matches none of the lists ends here as iPad1, laid out at its own screen size.
    return {holdsAny(model, {"ipad2"}) ? "iPad2" : "iPad1", device.screenWidth, device.screenHeight};
}

} // namespace

DeviceMetrics measureDevice(const Device& device) {
    // With the Android entry, a desktop passes for a 600 x 1024 screen, which lands in the 600
    // band: design size 600 x 900, scales 0.9 and 1.1.
    if (holdsAny(device.version, {"WIN ", "MAC "}))
        return device.androidEntry ? setDimensions(600, 1024) : atDesignSize(TABLET);
    if (device.version.starts_with("AND"))
        return setDimensions(device.screenWidth, device.screenHeight);
    return atDesignSize(iosClass(device));
}

void publishMetrics(const DeviceMetrics& metrics) {
    Constants::isAndroid = metrics.android;
    Constants::realWidth = metrics.realWidth;
    Constants::realHeight = metrics.realHeight;
    Constants::sDevice = metrics.deviceClass.name;
    Constants::fGlobalWidth = metrics.deviceClass.designWidth;
    Constants::fGlobalHeight = metrics.deviceClass.designHeight;
    Constants::fGlobalScale = metrics.deviceClass.globalScale;
    Constants::fSpritesheetScale = metrics.deviceClass.spritesheetScale;
    Constants::iPhoneTextOffsetValue = isPhone() ? 2 : 1;
}

} // namespace zumbary

/*
 * Runs a table of invented devices through measureDevice() and compares the class, the real height
 * and the Android flag. Two helpers fill in what the Android and iOS rows have in common, and the
 * last two rows are written out by hand.
 */
#include "app/DeviceClass.h"

#include <gtest/gtest.h>

namespace zumbary {
namespace {

Device android(int width, int height) {
    return {.version = "AND 1,0,0,0", .screenWidth = width, .screenHeight = height, .androidEntry = true};
}

// The size may stay at 0 where the model alone decides: "iPhone6,1" gives a height of 1136 without
// one.
Device ios(const std::string& model, int width = 0, int height = 0) {
    return {.version = "IOS 1,0,0,0", .os = "iPhone OS 7.1 " + model, .screenWidth = width, .screenHeight = height};
}

TEST(DeviceClassTest, EachDeviceGetsItsClassAndViewport) {
    // Several Android rows sit on either side of a border: a width of 479 gives a 320 x 480
    // viewport, 480 gives 480 x 720. The number after the braces is the real height, which may
    // exceed the viewport's. The unlisted model "iPad9,9" takes its viewport from its screen, 800
    // x 1100.
    const struct {
        Device device;
        DeviceClass expected;
        int realHeight;
    } cases[] = {
        {android(479, 800), {"iPhone4", 320, 480, 0.5, 2}, 800},
        {android(480, 800), {"iPhone4", 480, 720, 0.75, 1.33333}, 800},
        {android(640, 1135), {"iPhone5", 640, 960}, 1135},
        {android(720, 1136), {"iPhone5", 640, 1136}, 1136},
        {android(768, 1280), {"iPad2", 768, 1024}, 1280},
        {android(960, 1920), {"iPad3", 960, 1200, 1.33333, 1.5}, 1920},
        {android(1080, 1700), {"iPad3", 1080, 1350, 1.33333, 1.5}, 1700},
        {android(1200, 1701), {"iPad3", 1080, 1704, 1.5, 1.33333}, 1701},
        {android(1500, 1600), {"iPad3", 1536, 2048, 2}, 1600},
        {ios("iPhone6,1"), {"iPhone5", 640, 1136}, 1136},
        {ios("iPod4,1"), {"iPhone4", 640, 960}, 960},
        {ios("iPhone2,1"), {"iPhone4", 320, 480, 0.5, 2}, 480},
        {ios("iPad4,1", 1536, 2048), {"iPad3", 1536, 2048, 2}, 2048},
        {ios("iPad9,9", 800, 1100), {"iPad1", 800, 1100}, 1100},
        {{.version = "WIN 1,0,0,0"}, {"iPad2", 768, 1024}, 1024},
        {{.version = "MAC 1,0,0,0", .androidEntry = true}, {"iPhone4", 600, 900, 0.9, 1.1}, 1024},
    };
    for (const auto& [device, expected, realHeight] : cases) {
        // The rows share the same checks, so a failure has to name its device.
        SCOPED_TRACE(device.version + " " + device.os + " " + std::to_string(device.screenWidth));
        const DeviceMetrics metrics = measureDevice(device);
        EXPECT_EQ(metrics.deviceClass, expected);
        EXPECT_EQ(metrics.realHeight, realHeight);
        EXPECT_EQ(metrics.android, device.androidEntry);
    }
}

} // namespace
} // namespace zumbary

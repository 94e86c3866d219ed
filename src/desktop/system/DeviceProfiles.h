// The devices that the desktop can pose as, by the names that `--device` takes.
#pragma once

#include "platform/Device.h"

#include <string_view>

namespace zumbary {

inline constexpr std::string_view DEVICE_NAMES = "desktop, iphone4, iphone5, ipad2, ipad3 or android-WxH";

// Throws std::runtime_error, naming it, for a name that is none of them.
Device deviceNamed(std::string_view name);

} // namespace zumbary

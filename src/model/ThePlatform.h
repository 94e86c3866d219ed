// The model's way to the device.
#pragma once

#include "engine/Engine.h"
#include "platform/Platform.h"

namespace zumbary {

inline Platform& thePlatform() {
    return Engine::get().platform();
}

} // namespace zumbary

// The entry on Android: the shell, and then the game service, which only Android has.
#pragma once

#include "app/ZumbaryMobile.h"
#include "model/services/ScoresAndAwards.h"

namespace zumbary {

class ZumbaryAndroid final {
public:
    explicit ZumbaryAndroid(Engine& engine) : m_shell(engine) { ScoresAndAwards::initialise(); }

private:
    ZumbaryMobile m_shell;
};

} // namespace zumbary

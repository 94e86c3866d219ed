// The small dialog over a paused level. Closing it continues the level, Replay starts it again and Map
// leaves it. It is the only dialog with a display name, by which the screen controller knows it.
#pragma once

#include "dialogs/Overlay.h"

namespace zumbary {

class PauseOverlay final : public Overlay {
public:
    PauseOverlay();

    void _buildOverlay(std::string_view ref) override;

private:
    void determineSizeFactors() override { m_iHeightModifier = 6; }
};

} // namespace zumbary

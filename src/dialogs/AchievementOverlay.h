// All the achievements in a scrolling grid, with how many are complete. Only a completed one shows its
// own picture.
#pragma once

#include "dialogs/Overlay.h"

namespace zumbary {

class AchievementOverlay final : public Overlay {
public:
    void _buildOverlay(std::string_view ref) override;

private:
    void addCompletedCount();
    void addGrid();
};

} // namespace zumbary

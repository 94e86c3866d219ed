// Between a level and its results: the achievements completed since the last results
// (Constants::newlyAchieved), with the offer to share them. The close button is the only way on.
#pragma once

#include "dialogs/Overlay.h"

namespace zumbary {

class ShareAchievementsOverlay final : public Overlay {
public:
    void _buildOverlay(std::string_view ref) override;

private:
    void addBadges();
};

} // namespace zumbary

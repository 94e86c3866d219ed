// Asks a linked player to invite friends to the game, through the social network's own request dialog.
// It stays open afterwards, for more.
#pragma once

#include "dialogs/Overlay.h"

namespace zumbary {

class InviteOverlay final : public Overlay {
public:
    void _buildOverlay(std::string_view ref) override;
};

} // namespace zumbary

// Offers a player who has finished an island without enough honey to ask friends for some. It closes once
// the request is on its way.
#pragma once

#include "catalogue/TextLibrary.h"
#include "dialogs/Overlay.h"
#include "shop/FriendRequest.h"

namespace zumbary {

class IslandTicketOverlay final : public Overlay {
public:
    void _buildOverlay(std::string_view ref) override;

private:
    void send(const std::vector<std::string>& friends);

    FriendRequest m_request{*this, TextLibrary::ISLANDTICKET_OVERLAY_FB_TITLE,
                            TextLibrary::ISLANDTICKET_OVERLAY_FB_MESSAGE,
                            [this](const std::vector<std::string>& friends) { send(friends); }};
};

} // namespace zumbary

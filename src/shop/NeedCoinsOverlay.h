// Lets the player ask friends for coins. It closes once the request is on its way.
#pragma once

#include "catalogue/TextLibrary.h"
#include "shop/BasicShopOverlay.h"
#include "shop/FriendRequest.h"

namespace zumbary {

class NeedCoinsOverlay final : public BasicShopOverlay {
public:
    void _buildOverlay(std::string_view ref) override;

private:
    void send(const std::vector<std::string>& friends);

    FriendRequest m_request{*this, TextLibrary::NEEDCOINS_OVERLAY_FB_TITLE, TextLibrary::NEEDCOINS_OVERLAY_FB_MESSAGE,
                            [this](const std::vector<std::string>& friends) { send(friends); }};
};

} // namespace zumbary

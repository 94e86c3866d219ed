// One line of the inbox: a friend's gift or request, or the welcome note. Its button only sends
// EVENT_GIFT_ITEM_ACCEPTED, with the GiftDetails, or EVENT_WELCOME_MSG_ACCEPTED; the inbox does the rest.
#pragma once

#include "engine/display/Sprite.h"
#include "model/profile/GiftDetails.h"

namespace zumbary {

class Button;

class GiftItem final : public Sprite {
public:
    GiftItem();

    // One of these two follows the constructor.
    void showWelcome();
    void addDetails(const GiftDetails& gift);

    // Empty for the welcome note.
    const std::optional<GiftDetails>& giftInfo() const { return m_gift; }
    bool compareInfo(const GiftDetails& gift) const { return m_gift == gift; }
    bool isHoneyGift() const { return m_gift && m_gift->giftType == Constants::GIFT_TYPE_HONEYGIFT; }

private:
    void addPortrait(std::string_view friendID);
    Button& addAcceptButton(std::string_view title);

    std::optional<GiftDetails> m_gift;
};

} // namespace zumbary

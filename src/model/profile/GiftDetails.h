// A gift or a request from a friend, as the inbox lists it. Gifts are fetched anew in every run.
#pragma once

#include "catalogue/Codes.h"

#include <string>

namespace zumbary {

struct GiftDetails {
    std::string friendID; // "0" stands for the game itself
    std::string friendName;
    int giftType = Constants::GIFT_TYPE_COINREQUEST;
    int giftAmount = 0; // coins, or for honey the island's number; negated in a request

    bool isHoney() const {
        return giftType == Constants::GIFT_TYPE_HONEYREQUEST || giftType == Constants::GIFT_TYPE_HONEYGIFT;
    }

    // The name takes no part: a friend may change it between two gifts.
    bool operator==(const GiftDetails& other) const {
        return friendID == other.friendID && giftType == other.giftType && giftAmount == other.giftAmount;
    }
};

} // namespace zumbary

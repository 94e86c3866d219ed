// The profile's dealings with friends and with days: gifts, friends' progress and the daily streak.
#include "model/profile/ZumbaryPlayer.h"

#include "catalogue/Islands.h"
#include "model/server/ServerQuery.h"
#include "model/services/ZumbaryFlurry.h"

#include <nlohmann/json.hpp>

namespace zumbary {

using namespace Constants;

namespace {

// More than this would swamp the inbox. The server sends the rest again with the next fetch.
constexpr std::size_t MAX_GIFTS = 200;
// As many friends as the social network allows. It bounds the save whatever the server sends.
constexpr std::size_t MAX_FRIENDS = 5000;

GiftDetails readGift(const Json& entry) {
    const int amount = asInt(member(entry, "amount")).value_or(0);
    const bool coins = asInt(member(entry, "type")) == SERVER_GIFT_COINS;
    const int gift = coins ? GIFT_TYPE_COINGIFT : GIFT_TYPE_HONEYGIFT;
    const int request = coins ? GIFT_TYPE_COINREQUEST : GIFT_TYPE_HONEYREQUEST;
    return {.friendID = asText(member(entry, "fbid")).value_or(""),
            .friendName = asText(member(entry, "name")).value_or(""),
            .giftType = amount > 0 ? gift : request,
            .giftAmount = amount};
}

} // namespace

void ZumbaryPlayer::addGifts(const Json& serverList) {
    const int island = progressionIslandNumber();
    std::vector<GiftDetails> obsolete;
    paCurrentGifts.clear();
    for (const Json& entry : serverList) {
        if (paCurrentGifts.size() + obsolete.size() == MAX_GIFTS)
            break;
        GiftDetails gift = readGift(entry);
        // A fetch that was queued ahead of a receipt brings back what has been accepted already.
        // A receipt names the sender, so a gift without one would come back to be accepted again.
        if (gift.friendID.empty() || ServerQuery::isReceiptQueued(gift))
            continue;
        const bool forAnIslandBehind = gift.giftType == GIFT_TYPE_HONEYGIFT && gift.giftAmount < island;
        (forAnIslandBehind ? obsolete : paCurrentGifts).push_back(std::move(gift));
    }
    if (!obsolete.empty())
        ServerQuery::sendFriendGiftAccept(obsolete);
}

// This and removeGift take a copy, because the caller may pass an element of the list that they change.
void ZumbaryPlayer::acceptGift(GiftDetails gift) {
    for (auto copies = std::erase(paCurrentGifts, gift); copies > 0; --copies) {
        std::vector<std::string> askingForCoins;
        applyGift(gift, askingForCoins);
        giveCoinsTo(askingForCoins);
    }
    ServerQuery::sendFriendGiftAccept({std::move(gift)});
}

void ZumbaryPlayer::removeGift(GiftDetails gift) {
    const auto found = std::ranges::find(paCurrentGifts, gift);
    if (found == paCurrentGifts.end())
        return;
    paCurrentGifts.erase(found);
    ServerQuery::sendFriendGiftAccept({std::move(gift)});
}

void ZumbaryPlayer::acceptAllGifts() {
    const std::vector<GiftDetails> gifts = std::exchange(paCurrentGifts, {});
    std::vector<std::string> askingForCoins;
    for (const GiftDetails& gift : gifts)
        applyGift(gift, askingForCoins);
    giveCoinsTo(askingForCoins);
    if (!gifts.empty())
        ServerQuery::sendFriendGiftAccept(gifts);
}

void ZumbaryPlayer::applyGift(const GiftDetails& gift, std::vector<std::string>& askingForCoins) {
    switch (gift.giftType) {
    case GIFT_TYPE_COINGIFT:
        UpdateCoins(gift.giftAmount);
        ZumbaryFlurry::acceptCoins(gift.giftAmount, gift.friendID);
        break;
    case GIFT_TYPE_HONEYGIFT:
        AddToGlobalHoney(std::max(0, progressionHoneyTarget() - GetGlobalHoney()));
        ZumbaryFlurry::acceptHoney(gift.giftAmount, gift.friendID);
        break;
    case GIFT_TYPE_COINREQUEST:
        askingForCoins.push_back(gift.friendID);
        ZumbaryFlurry::giftCoins(gift.friendID);
        break;
    case GIFT_TYPE_HONEYREQUEST:
        ServerQuery::sendFriendHoneyGift(m_PlayerSaveData.sFacebookID, m_PlayerSaveData.sPlayerName, {gift.friendID},
                                         -gift.giftAmount);
        ZumbaryFlurry::giftHoney(gift.friendID);
        break;
    }
}

void ZumbaryPlayer::giveCoinsTo(const std::vector<std::string>& friends) {
    if (!friends.empty())
        ServerQuery::sendFriendCoinGift(m_PlayerSaveData.sFacebookID, m_PlayerSaveData.sPlayerName, friends);
}

void ZumbaryPlayer::addFriendProgress(const std::string& friendID, int level, int dlcLevel) {
    if (paFriendProgress.size() < MAX_FRIENDS || paFriendProgress.contains(friendID))
        paFriendProgress[friendID] = {level, dlcLevel};
}

std::vector<std::string> ZumbaryPlayer::getFriendForIsland(int level) const {
    std::vector<std::string> friends;
    for (const auto& [id, progress] : paFriendProgress)
        if (progress.level == level || (progress.dlcLevel != 0 && progress.dlcLevel == level))
            friends.push_back(id);
    return friends;
}

int ZumbaryPlayer::getNextDailyValue(int day) const {
    return day == dailyLoginValue + 1 ? piSuccessiveDailyLogins + 1 : 1;
}

int ZumbaryPlayer::updateDailyCheck(int day) {
    piSuccessiveDailyLogins = getNextDailyValue(day);
    dailyLoginValue = day;
    SaveGameData();
    return piSuccessiveDailyLogins;
}

} // namespace zumbary

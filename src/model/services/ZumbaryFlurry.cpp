/*
 * Turns moments of play into named analytics events and hands them to FlurrySystem. Each event
 * function builds a small parameter map and ends in logEvent; purchases go through logPurchase
 * first, which adds the price and the player's progress. The session functions bypass logEvent, so
 * they test ALLOW_CONNECTION themselves. Nothing is stored here between calls: progress is read
 * from ZumbaryPlayer when a sale is reported.
 */
#include "model/services/ZumbaryFlurry.h"

#include "catalogue/RunState.h"
#include "model/profile/ZumbaryPlayer.h"
#include "model/services/FlurrySystem.h"

namespace zumbary::ZumbaryFlurry {
namespace {

using namespace Constants;

// A developer's play is not to be counted.
constexpr bool ALLOW_CONNECTION = !DEBUG;

// The names under which events are counted. A changed name starts a new event, apart from what was
// counted under the old one.
constexpr FixedText FLURRY_EVENT_LEVEL_STARTED = "Level_Started";
constexpr FixedText FLURRY_EVENT_LEVEL_COMPLETED_SUCCESS = "Level_Completed_Success";
constexpr FixedText FLURRY_EVENT_LEVEL_COMPLETED_FAILED = "Level_Completed_Failed";
constexpr FixedText FLURRY_EVENT_ACHIEVEMENT_SUCCESS = "Achievement_Success";
constexpr FixedText FLURRY_EVENT_ACHIEVEMENT_PROGRESS = "Achievement_Progress";
constexpr FixedText FLURRY_EVENT_TUTORIAL_INPUT_METHOD = "Tutorial_Input_Method";
constexpr FixedText FLURRY_EVENT_SWITCHED_FIRETYPE = "Switched_FireType";
constexpr FixedText FLURRY_EVENT_POWERUP_PURCHASED = "PowerUp_Purchased";
constexpr FixedText FLURRY_EVENT_EXTRA_TIME_PURCHASED_LASTCHANCE = "Extra_Time_Purchased_LastChance";
constexpr FixedText FLURRY_EVENT_DAILY_REWARD_FROM_PURCHASE = "Daily_Reward_From_Purchase";
constexpr FixedText FLURRY_EVENT_PROMOTION_FOLLOWED = "Promotion_Followed";
constexpr FixedText FLURRY_EVENT_PROMOTION_REJECTED = "Promotion_Rejected";
constexpr FixedText FLURRY_EVENT_SWAP_USER = "Swap_User";
constexpr FixedText FLURRY_EVENT_FACEBOOK_CONNECTED = "Facebook_Connected";
constexpr FixedText FLURRY_EVENT_SHARED_FACEBOOK = "Shared_Facebook";
constexpr FixedText FLURRY_EVENT_FRIEND_INVITES = "Friend_Invites";
constexpr FixedText FLURRY_EVENT_FRIEND_COINS_REQUESTED = "Friend_Coins_Requested";
constexpr FixedText FLURRY_EVENT_FRIEND_COINS_GIFTED = "Friend_Coins_Gifted";
constexpr FixedText FLURRY_EVENT_FRIEND_COINS_ACCEPTED = "Friend_Coins_Accepted";
constexpr FixedText FLURRY_EVENT_FRIEND_HONEY_GIFTED = "Friend_Honey_Gifted";
constexpr FixedText FLURRY_EVENT_FRIEND_HONEY_ACCEPTED = "Friend_Honey_Accepted";

// Two choices pick one of four keys: DEPLOY_VORN selects the pair, isAndroid the member. With
// DEPLOY_VORN unset on Android, the result is FLURRY_APP_ANDROID_TEST.
FixedText apiKey() {
    if (DEPLOY_VORN)
        return isAndroid ? FLURRY_APP_ID_ANDROID_VORN : FLURRY_APP_ID_IOS_VORN;
    return isAndroid ? FLURRY_APP_ANDROID_TEST : FLURRY_APP_IOS_TEST;
}

// The one gate for all events in this file, so the functions below need no check of their own. The
// empty default serves events without details, such as friendsInvited.
void logEvent(const std::string& name, const AnalyticsParameters& parameters = {}) {
    if (ALLOW_CONNECTION)
        FlurrySystem::logEvent(name, parameters);
}

// A purchase is reported with how far the player has come.
void logPurchase(const std::string& name, double cost, AnalyticsParameters parameters) {
    ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    // The map is this function's own copy. Assigning by key would replace an entry that the caller
    // had given the same name, so callers should keep clear of these three keys.
    parameters["cost"] = cost;
    // Progress in the normal and the DLC levels is sent apart, since one says nothing of the
    // other.
    parameters["highestlevel"] = player.getLatestLevel(LEVEL_TYPE_NORMAL);
    parameters["dlclevel"] = player.getLatestLevel(LEVEL_TYPE_DLC01);
    logEvent(name, parameters);
}

} // namespace

void initialise() {
    if (!ALLOW_CONNECTION)
        return;
    // The key is put in place before the start, so that it is there when FlurrySystem begins.
    FlurrySystem::get().flurryValue = apiKey();
    FlurrySystem::initialise();
}

void restartSession() {
    if (ALLOW_CONNECTION)
        FlurrySystem::restartSession();
}

void endSession() {
    if (ALLOW_CONNECTION)
        FlurrySystem::endSession();
}

void setUser(const std::string& accountID) {
    if (ALLOW_CONNECTION)
        FlurrySystem::setUser(accountID);
}

// The caller has already added the 1: the level with id 6 must arrive here as 7, and is sent
// unchanged.
void levelStarted(int level) {
    logEvent(FLURRY_EVENT_LEVEL_STARTED, {{"level", level}});
}

// The outcome is sent twice, in the event's name and as a parameter, so either can be used to tell
// wins from losses.
void levelComplete(int level, int score, int totalScore, bool success, const std::string& inputMethod) {
    logEvent(success ? FLURRY_EVENT_LEVEL_COMPLETED_SUCCESS : FLURRY_EVENT_LEVEL_COMPLETED_FAILED,
             {{"level", level},
              {"score", score},
              {"totalscore", totalScore},
              {"success", success},
              {"inputMethod", inputMethod}});
}

void achievementSuccess(const std::string& ref) {
    logEvent(FLURRY_EVENT_ACHIEVEMENT_SUCCESS, {{"achievement", ref}});
}

// The fraction is sent as it comes, without rounding or a check of its range.
void achievementProgress(const std::string& ref, double fraction) {
    logEvent(FLURRY_EVENT_ACHIEVEMENT_PROGRESS, {{"achievement", ref}, {"progress", fraction}});
}

void tutInputMethod(const std::string& selected) {
    logEvent(FLURRY_EVENT_TUTORIAL_INPUT_METHOD, {{"selected", selected}});
}

void switchedFireType(const std::string& input) {
    logEvent(FLURRY_EVENT_SWITCHED_FIRETYPE, {{"input", input}});
}

// Reports one sale under two names, the common one and one for the offer. For an offer "abc" these
// are "PowerUp_Purchased" and "PowerUp_Purchased_abc"; adding the two counts together would double
// the sales.
void powerupPurchased(const std::string& offer, double cost) {
    logPurchase(FLURRY_EVENT_POWERUP_PURCHASED, cost, {{"powerup", offer}});
    logPurchase(FLURRY_EVENT_POWERUP_PURCHASED + "_" + offer, cost, {{"powerup", offer}});
}

void lastChancePurchased(double seconds, double cost) {
    logPurchase(FLURRY_EVENT_EXTRA_TIME_PURCHASED_LASTCHANCE, cost, {{"seconds", seconds}});
}

// The daily reward dialog passes the number of successive logins less 1, so the third day in a row
// is sent as 2.
void dailyRewardFromPurchase(int day) {
    logEvent(FLURRY_EVENT_DAILY_REWARD_FROM_PURCHASE, {{"day", day}});
}

// The answer is told by the name alone; the parameters hold only the message.
void promotionResponded(bool followed, const std::string& message) {
    logEvent(followed ? FLURRY_EVENT_PROMOTION_FOLLOWED : FLURRY_EVENT_PROMOTION_REJECTED, {{"message", message}});
}

void swapUser(int oldID, int newID) {
    logEvent(FLURRY_EVENT_SWAP_USER, {{"olduser", oldID}, {"newuser", newID}});
}

void facebookConnected(const std::string& socialID) {
    logEvent(FLURRY_EVENT_FACEBOOK_CONNECTED, {{"facebookid", socialID}});
}

// Unlike a promotion's answer, both outcomes share one name here and differ in the parameter.
void sharedOnFacebook(bool posted) {
    logEvent(FLURRY_EVENT_SHARED_FACEBOOK, {{"posted", posted}});
}

void friendsInvited() {
    logEvent(FLURRY_EVENT_FRIEND_INVITES);
}

void requestCoins(const std::string& friendID) {
    logEvent(FLURRY_EVENT_FRIEND_COINS_REQUESTED, {{"friend", friendID}});
}

void giftCoins(const std::string& friendID) {
    logEvent(FLURRY_EVENT_FRIEND_COINS_GIFTED, {{"friend", friendID}});
}

// Accepting sends the amount as well, which the events for requests and gifts do not.
void acceptCoins(int amount, const std::string& friendID) {
    logEvent(FLURRY_EVENT_FRIEND_COINS_ACCEPTED, {{"amount", amount}, {"friend", friendID}});
}

void giftHoney(const std::string& friendID) {
    logEvent(FLURRY_EVENT_FRIEND_HONEY_GIFTED, {{"friend", friendID}});
}

void acceptHoney(int amount, const std::string& friendID) {
    logEvent(FLURRY_EVENT_FRIEND_HONEY_ACCEPTED, {{"amount", amount}, {"friend", friendID}});
}

} // namespace zumbary::ZumbaryFlurry

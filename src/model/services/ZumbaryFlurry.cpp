#include "model/services/ZumbaryFlurry.h"

#include "catalogue/RunState.h"
#include "model/ThePlatform.h"
#include "model/profile/ZumbaryPlayer.h"

namespace zumbary::ZumbaryFlurry {
namespace {

using namespace Constants;

// A developer's play is not to be counted.
constexpr bool ALLOW_CONNECTION = !DEBUG;

Analytics* service() {
    return ALLOW_CONNECTION ? thePlatform().analytics() : nullptr;
}

FixedText apiKey() {
    if (DEPLOY_VORN)
        return isAndroid ? FLURRY_APP_ID_ANDROID_VORN : FLURRY_APP_ID_IOS_VORN;
    return isAndroid ? FLURRY_APP_ANDROID_TEST : FLURRY_APP_IOS_TEST;
}

void logEvent(const std::string& name, const AnalyticsParameters& parameters = {}) {
    if (Analytics* analytics = service())
        analytics->logEvent(name, parameters);
}

// A purchase is reported with how far the player has come.
void logPurchase(const std::string& name, double cost, AnalyticsParameters parameters) {
    ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    parameters["cost"] = cost;
    parameters["highestlevel"] = player.getLatestLevel(LEVEL_TYPE_NORMAL);
    parameters["dlclevel"] = player.getLatestLevel(LEVEL_TYPE_DLC01);
    logEvent(name, parameters);
}

} // namespace

void initialise() {
    restartSession();
}

void restartSession() {
    if (Analytics* analytics = service())
        analytics->beginTracking(apiKey());
}

void endSession() {
    if (Analytics* analytics = service())
        analytics->endTracking();
}

void setUser(const std::string& accountID) {
    if (Analytics* analytics = service())
        analytics->setUser(accountID);
}

void levelStarted(int level) {
    logEvent("Level_Started", {{"level", level}});
}

void levelComplete(int level, int score, int totalScore, bool success, const std::string& inputMethod) {
    logEvent(success ? "Level_Completed_Success" : "Level_Completed_Failed", {{"level", level},
                                                                              {"score", score},
                                                                              {"totalscore", totalScore},
                                                                              {"success", success},
                                                                              {"inputMethod", inputMethod}});
}

void achievementSuccess(const std::string& ref) {
    logEvent("Achievement_Success", {{"achievement", ref}});
}

void achievementProgress(const std::string& ref, double fraction) {
    logEvent("Achievement_Progress", {{"achievement", ref}, {"progress", fraction}});
}

void tutInputMethod(const std::string& selected) {
    logEvent("Tutorial_Input_Method", {{"selected", selected}});
}

void switchedFireType(const std::string& input) {
    logEvent("Switched_FireType", {{"input", input}});
}

void powerupPurchased(const std::string& offer, double cost) {
    logPurchase("PowerUp_Purchased", cost, {{"powerup", offer}});
    logPurchase("PowerUp_Purchased_" + offer, cost, {{"powerup", offer}});
}

void lastChancePurchased(double seconds, double cost) {
    logPurchase("Extra_Time_Purchased_LastChance", cost, {{"seconds", seconds}});
}

void dailyRewardFromPurchase(int day) {
    logEvent("Daily_Reward_From_Purchase", {{"day", day}});
}

void promotionResponded(bool followed, const std::string& message) {
    logEvent(followed ? "Promotion_Followed" : "Promotion_Rejected", {{"message", message}});
}

void swapUser(int oldID, int newID) {
    logEvent("Swap_User", {{"olduser", oldID}, {"newuser", newID}});
}

void facebookConnected(const std::string& socialID) {
    logEvent("Facebook_Connected", {{"facebookid", socialID}});
}

void sharedOnFacebook(bool posted) {
    logEvent("Shared_Facebook", {{"posted", posted}});
}

void friendsInvited() {
    logEvent("Friend_Invites");
}

void requestCoins(const std::string& friendID) {
    logEvent("Friend_Coins_Requested", {{"friend", friendID}});
}

void giftCoins(const std::string& friendID) {
    logEvent("Friend_Coins_Gifted", {{"friend", friendID}});
}

void acceptCoins(int amount, const std::string& friendID) {
    logEvent("Friend_Coins_Accepted", {{"amount", amount}, {"friend", friendID}});
}

void giftHoney(const std::string& friendID) {
    logEvent("Friend_Honey_Gifted", {{"friend", friendID}});
}

void acceptHoney(int amount, const std::string& friendID) {
    logEvent("Friend_Honey_Accepted", {{"amount", amount}, {"friend", friendID}});
}

} // namespace zumbary::ZumbaryFlurry

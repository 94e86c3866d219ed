// Records play as analytics events, one operation for each. Nothing here reports back or fails, and
// on a device without the analytics service nothing happens at all.
#pragma once

#include <string>

namespace zumbary::ZumbaryFlurry {

void initialise();
void restartSession();
void endSession();
void setUser(const std::string& accountID);

// Here a level is its id plus 1.
void levelStarted(int level);
void levelComplete(int level, int score, int totalScore, bool success, const std::string& inputMethod);
void achievementSuccess(const std::string& ref);
void achievementProgress(const std::string& ref, double fraction);
void tutInputMethod(const std::string& selected);
void switchedFireType(const std::string& input);

void powerupPurchased(const std::string& offer, double cost);
void lastChancePurchased(double seconds, double cost);
void dailyRewardFromPurchase(int day);
void promotionResponded(bool followed, const std::string& message);

void swapUser(int oldID, int newID);
void facebookConnected(const std::string& socialID);
void sharedOnFacebook(bool posted);
void friendsInvited();
void requestCoins(const std::string& friendID);
void giftCoins(const std::string& friendID);
void acceptCoins(int amount, const std::string& friendID);
void giftHoney(const std::string& friendID);
void acceptHoney(int amount, const std::string& friendID);

} // namespace zumbary::ZumbaryFlurry

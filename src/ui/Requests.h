// What a screen, a dialog or any of their parts can ask of the application. Each request is an event
// that bubbles up from `from`, which must be on the stage; these functions fix the type of its data.
#pragma once

#include "ui/OverlayRequest.h"

#include <string_view>

namespace zumbary {

class DisplayObject;

// Seconds after which a holding pop-up that nobody has hidden goes by itself.
inline constexpr double HOLDING_TIME_LIMIT = 20;

// EVENT_CHANGE_MENU, with a std::string.
void requestMenu(DisplayObject& from, std::string_view menuRef);
// EVENT_CREATE_OVERLAY, with the request. It is dropped while another dialog is open.
void requestOverlay(DisplayObject& from, OverlayRequest request);
// EVENT_SHOW_LEVELPOWERUPSHOP, with an OverlayRequest: the shop above the pre-level dialog.
void requestLevelPowerUpShop(DisplayObject& from, RemoveDelegate removeDelegate);
// EVENT_LINK_FACEBOOK, without data.
void requestFacebookLink(DisplayObject& from);
// EVENT_SEND_TOTALSCORE, with an int.
void reportTotalScore(DisplayObject& from, int score);

// EVENT_SHOW_MESSAGE, EVENT_SHOW_QUESTION and EVENT_SHOW_HOLDING, each with a std::string.
void showMessage(DisplayObject& from, std::string_view text);
// The answer is for the two functions below to poll.
void showQuestion(DisplayObject& from, std::string_view text);
void showHolding(DisplayObject& from, std::string_view text);
// EVENT_HIDE_HOLDING, without data.
void hideHolding(DisplayObject& from);

bool questionAnswered();
bool questionConfirmed();

} // namespace zumbary

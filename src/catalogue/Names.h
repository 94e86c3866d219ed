// The names by which components address each other: events, screens, dialogs and in-app links.
#pragma once

#include "catalogue/TextLibrary.h"

namespace zumbary::Constants {

// Events. All but EVENT_NAVIGATE_TO bubble up the display tree.
inline constexpr FixedText EVENT_CHANGE_MENU = "EVENT_CHANGE_MENU";
// Event names are matched as text, so no two of them may have the same value, or listeners would
// receive each other's events.
inline constexpr FixedText EVENT_CREATE_OVERLAY = "EVENT_CREATE_OVERLAY";
// Carries a std::string, as do the banner, plain question and holding events; ZumbaryRoot reads
// exactly that type.
inline constexpr FixedText EVENT_SHOW_MESSAGE = "EVENT_SHOW_MESSAGE";
inline constexpr FixedText EVENT_SHOW_BANNER = "EVENT_SHOW_BANNER";
inline constexpr FixedText EVENT_SHOW_QUESTION = "EVENT_SHOW_QUESTION";
// Carries the int id of a server message, not its text, unlike EVENT_SHOW_QUESTION.
inline constexpr FixedText EVENT_SHOW_SERVERQUESTION = "EVENT_SHOW_SERVERQUESTION";
inline constexpr FixedText EVENT_SHOW_PROMO = "EVENT_SHOW_PROMO";
inline constexpr FixedText EVENT_SHOW_HOLDING = "EVENT_SHOW_HOLDING";
inline constexpr FixedText EVENT_HIDE_HOLDING = "EVENT_HIDE_HOLDING";
// Carries an OverlayRequest. The sender matters too: ZumbaryRoot closes the shop if the event's
// target dies.
inline constexpr FixedText EVENT_SHOW_LEVELPOWERUPSHOP = "EVENT_SHOW_LEVELPOWERUPSHOP";
inline constexpr FixedText EVENT_LINK_FACEBOOK = "EVENT_LINK_FACEBOOK";
// As it does not bubble, a listener has to be on the very object that sends it.
inline constexpr FixedText EVENT_NAVIGATE_TO = "EVENT_NAVIGATE_TO";
inline constexpr FixedText EVENT_SEND_TOTALSCORE = "EVENT_SEND_TOTALSCORE";
// Sent through Constants::achievementEventDispatcher, which is off the stage, so a listener in the
// display tree does not hear it. It carries an AchievementsSaveData.
inline constexpr FixedText EVENT_ACHIEVEMENT_AWARDED = "EVENT_ACHIEVEMENT_AWARDED";
inline constexpr FixedText EVENT_GIFT_ITEM_ACCEPTED = "EVENT_GIFT_ITEM_ACCEPTED";
inline constexpr FixedText EVENT_WELCOME_MSG_ACCEPTED = "EVENT_WELCOME_MSG_ACCEPTED";

// Screens
inline constexpr FixedText MENU_MAP = "MENU_MAP";
inline constexpr FixedText MENU_GAME = "MENU_GAME";

// Dialogs. A ref is also the title that the frame shows, and is compared exactly, blanks included.
inline constexpr FixedText OVERLAY_ACHIEVEMENTS = TextLibrary::OVERLAY_TITLE_ACHIEVEMENTS;
// As ref and title are one text, two dialogs with the same title could not be told apart.
inline constexpr FixedText OVERLAY_SHAREACHIEVEMENTS = TextLibrary::OVERLAY_TITLE_SHAREACHIEVEMENTS;
inline constexpr FixedText OVERLAY_LEVEL = TextLibrary::OVERLAY_TITLE_LEVEL;
inline constexpr FixedText OVERLAY_SHOP = TextLibrary::OVERLAY_TITLE_SHOP;
inline constexpr FixedText OVERLAY_GAME_SHOP_POWERUP = TextLibrary::OVERLAY_TITLE_SHOPPOWERUP;
inline constexpr FixedText OVERLAY_GAME_SHOP_EXTRATIMELASTCHANCE = TextLibrary::OVERLAY_TITLE_SHOPLASTCHANCE;
inline constexpr FixedText OVERLAY_END_CEREMONY = TextLibrary::OVERLAY_TITLE_ENDCEREMONY;
inline constexpr FixedText OVERLAY_PAUSE = TextLibrary::OVERLAY_TITLE_PAUSE;
inline constexpr FixedText OVERLAY_OPTIONS = TextLibrary::OVERLAY_TITLE_OPTIONS;
inline constexpr FixedText OVERLAY_INVITE = TextLibrary::OVERLAY_TITLE_INVITE;
inline constexpr FixedText OVERLAY_NEEDCOINS = TextLibrary::OVERLAY_TITLE_NEEDCOINS;
inline constexpr FixedText OVERLAY_GIFT = TextLibrary::OVERLAY_TITLE_INBOX;
inline constexpr FixedText OVERLAY_ISLANDTICKET = TextLibrary::OVERLAY_TITLE_ISLANDTICKET;
inline constexpr FixedText OVERLAY_DAILYREWARD = "Daily Reward";
// A second ref for the power-up shop: ZumbaryRoot makes the dialog with OVERLAY_GAME_SHOP_POWERUP
// and then builds it with this one.
inline constexpr FixedText OVERLAY_GAME_SHOP_POWERUPLEVEL = "Power-Upslevel";

// In-app links that a server message may carry
inline constexpr FixedText NAVIGATE_LINK_SHOP = "shop-coins";
// The text has to equal what the server sends, so it cannot be changed on this side alone.
inline constexpr FixedText NAVIGATE_LINK_DLC01 = "dlc-01";

} // namespace zumbary::Constants

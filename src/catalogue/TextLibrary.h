// Every fixed text that the player sees or posts. Whoever shows a text joins it with its numbers and
// names, so trailing and doubled blanks are part of the text.
#pragma once

#include "catalogue/FixedText.h"

namespace zumbary::TextLibrary {

// Dialog titles. They double as the dialog refs, so every blank counts.
inline constexpr FixedText OVERLAY_TITLE_ACHIEVEMENTS = "Achievements";
// Begins with the whole of OVERLAY_TITLE_ACHIEVEMENTS, so refs have to be compared in full; a test
// of the beginning alone would confuse the two dialogs.
inline constexpr FixedText OVERLAY_TITLE_SHAREACHIEVEMENTS = "Achievements Unlocked";
// The closing blank lets a number follow directly: with 12 it reads "Level 12". The blank belongs
// to the ref too, so "Level" without it is a different ref.
inline constexpr FixedText OVERLAY_TITLE_LEVEL = "Level ";
// The store's name is written out again in the help, the daily bonus message and several loading
// tips. Those are separate literals, so a new name has to be entered in each of them.
inline constexpr FixedText OVERLAY_TITLE_SHOP = "Vaviv I's Store";
// Has a hyphen where LEVEL_OVERLAY_POWERUPS has a blank, so that label cannot stand in for this
// ref.
inline constexpr FixedText OVERLAY_TITLE_SHOPPOWERUP = "Power-Ups";
// Ends in a blank after the question mark. Trimming it, here or in a copy, gives a ref that no
// longer matches.
inline constexpr FixedText OVERLAY_TITLE_SHOPLASTCHANCE = "Extra Time? ";
inline constexpr FixedText OVERLAY_TITLE_ENDCEREMONY = "Game Over";
inline constexpr FixedText OVERLAY_TITLE_PAUSE = "Paused";
inline constexpr FixedText OVERLAY_TITLE_OPTIONS = "Options";
inline constexpr FixedText OVERLAY_TITLE_INVITE = "Invite Friends";
// There are two blanks between the words. An editor or tool that collapses them changes the ref.
inline constexpr FixedText OVERLAY_TITLE_NEEDCOINS = "Need  Coins?";
inline constexpr FixedText OVERLAY_TITLE_INBOX = "Inbox";
inline constexpr FixedText OVERLAY_TITLE_ISLANDTICKET = "Island Ticket";

// Buttons
inline constexpr FixedText BUTTON_TITLE_NEXT = "Next";
inline constexpr FixedText BUTTON_TITLE_RETURNTOMAP = "Map";
inline constexpr FixedText BUTTON_TITLE_REPLAY = "Replay";
inline constexpr FixedText BUTTON_TITLE_NOTHANKS = "No Thanks";
inline constexpr FixedText BUTTON_TITLE_PLAY = "Play";
inline constexpr FixedText BUTTON_TITLE_BACK = "Back";
inline constexpr FixedText BUTTON_TITLE_CREDITS = "Credits";
inline constexpr FixedText BUTTON_TITLE_HELP = "Help";
inline constexpr FixedText BUTTON_TITLE_RATE = "Rate";
inline constexpr FixedText BUTTON_TITLE_YES = "Yes";
inline constexpr FixedText BUTTON_TITLE_NO = "No";
inline constexpr FixedText BUTTON_TITLE_OK = "OK";
inline constexpr FixedText FACEBOOK_CONNECT = "Connect";
inline constexpr FixedText FACEBOOK_LOGOFF = "Log out";
inline constexpr FixedText FACEBOOK_INVITE = "Invite";
inline constexpr FixedText FACEBOOK_ASK = "Ask Friends";
inline constexpr FixedText FACEBOOK_ASKHONEY = "Ask For Honey";

// Linking the account. The question follows the player's name.
inline constexpr FixedText FACEBOOK_MESSAGE_COULDNOTCONNECT = "Could not connect to Facebook.";
inline constexpr FixedText FACEBOOK_MESSAGE_RETRIEVING = "Retrieving account...";
// Brings no blank of its own, so the caller puts one between the name and "already". The compiler
// joins the two literals into one text, and the blank that ends the first keeps "full" and
// "Zumbary" apart.
inline constexpr FixedText FACEBOOK_MESSAGE_EXISTING_ACCOUNT =
    "already has an account.  Would you like to retrieve your progress and gain access to leaderboards and the full "
    "Zumbary experience?";

// A level and its results
inline constexpr FixedText GAME_RUDU_START_01 = "Get set…Go!";
inline constexpr FixedText GAME_RUDU_END_01 = "Level cleared!";
// The counterpart of GAME_RUDU_END_01 for a lost level. The numbers here separate outcomes; they
// are not lines to be spoken one after the other.
inline constexpr FixedText GAME_RUDU_END_02 = "Unlucky, c'mon let's try again!";
// The number goes straight after the blank: 1500 gives "Score: 1500".
inline constexpr FixedText HUD_SCORE = "Score: ";
// Reads the same as OVERLAY_TITLE_LEVEL but is a literal of its own. Rewording this one leaves the
// dialog's ref untouched.
inline constexpr FixedText OVERLAY_LEVEL = "Level ";
inline constexpr FixedText ENDCEREMONY_OVERLAY_COMPLETE = "Cleared";
inline constexpr FixedText ENDCEREMONY_OVERLAY_FAILED = "Failed";
inline constexpr FixedText LEVEL_COMPLETED_POPUP_01 = "Let's add the honey to our jar!";
inline constexpr FixedText LEVEL_COMPLETED_POPUP_02 = "Great work my friend!";
inline constexpr FixedText LEVEL_FAILED_POPUP_01 = "Remember to make use of the powerups!";
inline constexpr FixedText ACHIEVEMENT_POPUP_01 = "You can share Achievements with friends!";
inline constexpr FixedText LEVEL_OVERLAY_OBJECTIVE_02 = "Clear the flowers quickly before the bar reaches the top!";
inline constexpr FixedText LEVEL_OVERLAY_POWERUPS = "Power Ups";
// Names no amount, since the packs in SHOP_EXTRATIME differ: 10, 20 and 30 seconds.
inline constexpr FixedText LASTCHANCE_OVERLAY_BODY_01 = "You failed the level, get some Extra Time.";
inline constexpr FixedText LEADERBOARD_OFFLINE_MESSAGE = "To see the leaderboards...";
// Unlike HUD_SCORE it has no blank after the colon, so anything joined to it on the same line must
// bring one.
inline constexpr FixedText ACHIEVEMENT_COMPLETED = "Completed:";
inline constexpr FixedText BANNER_LOADINGMESSAGE = "Loading";

// Pieces of the posts that share a result or an achievement
inline constexpr FixedText ENDCEREMONY_OVERLAY_FACEBOOKSHARE_01 = "Zumbary Kerfle";
inline constexpr FixedText ENDCEREMONY_OVERLAY_FACEBOOKSHARE_02 = "I just completed Level ";
inline constexpr FixedText ENDCEREMONY_OVERLAY_FACEBOOKSHARE_03 = "with a score of ";
inline constexpr FixedText ENDCEREMONY_OVERLAY_FACEBOOKSHARE_04 = "on Zumbary Kerfle!";
// The three Twitter pieces take their text from the Facebook ones, so an edit there changes both
// posts. They have to stay below their sources, because a constant must be declared before it can
// initialise another.
inline constexpr FixedText ENDCEREMONY_OVERLAY_TWITTERSHARE_02 = ENDCEREMONY_OVERLAY_FACEBOOKSHARE_02;
inline constexpr FixedText ENDCEREMONY_OVERLAY_TWITTERSHARE_03 = ENDCEREMONY_OVERLAY_FACEBOOKSHARE_03;
inline constexpr FixedText ENDCEREMONY_OVERLAY_TWITTERSHARE_04 = ENDCEREMONY_OVERLAY_FACEBOOKSHARE_04;
// The same words as ENDCEREMONY_OVERLAY_FACEBOOKSHARE_01, but not tied to it: a change to one does
// not reach the other.
inline constexpr FixedText ACHIEVEMENT_OVERLAY_SHARE_TITLE = "Zumbary Kerfle";
inline constexpr FixedText ACHIEVEMENT_OVERLAY_SINGLESHARE_01 = "I just unlocked the";
inline constexpr FixedText ACHIEVEMENT_OVERLAY_SINGLESHARE_02 = "achievement on Zumbary Kerfle!";
inline constexpr FixedText ACHIEVEMENT_OVERLAY_MULTIPLESHARE_01 = "I just unlocked ";
inline constexpr FixedText ACHIEVEMENT_OVERLAY_MULTIPLESHARE_02 = "and";
inline constexpr FixedText ACHIEVEMENT_OVERLAY_MULTIPLESHARE_03 = "achievements on Zumbary Kerfle!";
// The blanks on both sides keep the tag apart from its neighbours. Without the closing one, text
// that follows directly would become part of the tag.
inline constexpr FixedText SHARE_TAG = " #zumbarykerfle ";

// Congratulations, by the number of achievements completed in the level
inline constexpr FixedText SHAREOVERLAY_CONGRATS_01 = "Well done!  You have unlocked a new Achievement!";
// The suffix is the count: 02 says "two". From here on the noun is plural, and the count is a
// word, so the text cannot be made by putting a digit into the first one.
inline constexpr FixedText SHAREOVERLAY_CONGRATS_02 = "Well done!  You have unlocked two new Achievements!";
inline constexpr FixedText SHAREOVERLAY_CONGRATS_03 = "Well done!  You have unlocked three new Achievements!";
inline constexpr FixedText SHAREOVERLAY_CONGRATS_04 = "Well done!  You have unlocked four new Achievements!";
inline constexpr FixedText SHAREOVERLAY_CONGRATS_05 = "Well done!  You have unlocked five new Achievements!";
inline constexpr FixedText SHAREOVERLAY_CONGRATS_06 = "Well done!  You have unlocked six new Achievements!";
inline constexpr FixedText SHAREOVERLAY_CONGRATS_07 = "Well done!  You have unlocked seven new Achievements!";
inline constexpr FixedText SHAREOVERLAY_CONGRATS_08 = "Well done!  You have unlocked eight new Achievements!";
inline constexpr FixedText SHAREOVERLAY_CONGRATS_09 = "Well done!  You have unlocked nine new Achievements!";
inline constexpr FixedText SHAREOVERLAY_CONGRATS_10 = "Well done!  You have unlocked ten new Achievements!";
inline constexpr FixedText SHAREOVERLAY_CONGRATS_11 = "Well done!  You have unlocked eleven new Achievements!";
inline constexpr FixedText SHAREOVERLAY_CONGRATS_12 = "Well done!  You have unlocked twelve new Achievements!";
inline constexpr FixedText SHAREOVERLAY_CONGRATS_13 = "Well done!  You have unlocked thirteen new Achievements!";
inline constexpr FixedText SHAREOVERLAY_CONGRATS_14 = "Well done!  You have unlocked fourteen new Achievements!";
inline constexpr FixedText SHAREOVERLAY_CONGRATS_15 = "Well done!  You have unlocked fifteen new Achievements!";
inline constexpr FixedText SHAREOVERLAY_CONGRATS_16 = "Well done!  You have unlocked sixteen new Achievements!";
inline constexpr FixedText SHAREOVERLAY_CONGRATS_17 = "Well done!  You have unlocked seventeen new Achievements!";
inline constexpr FixedText SHAREOVERLAY_CONGRATS_18 = "Well done!  You have unlocked eighteen new Achievements!";
inline constexpr FixedText SHAREOVERLAY_CONGRATS_19 = "Well done!  You have unlocked nineteen new Achievements!";
inline constexpr FixedText SHAREOVERLAY_CONGRATS_20 = "Well done!  You have unlocked twenty new Achievements!";
inline constexpr FixedText SHAREOVERLAY_CONGRATS_21 = "Well done!  You have unlocked twenty-one new Achievements!";
inline constexpr FixedText SHAREOVERLAY_CONGRATS_22 = "Well done!  You have unlocked twenty-two new Achievements!";
inline constexpr FixedText SHAREOVERLAY_CONGRATS_23 = "Well done!  You have unlocked twenty-three new Achievements!";
// The last count matches the 24 achievements listed further down, the most that one level could
// complete. A twenty-fifth achievement needs a text 25 here as well.
inline constexpr FixedText SHAREOVERLAY_CONGRATS_24 = "Well done!  You have unlocked twenty-four new Achievements!";

// Invitations and requests. The FB texts follow the player's name.
inline constexpr FixedText INVITE_OVERLAY_TEXT = "Want more coins? Invite friends to ask them!";
// Starts without a blank, so the caller separates it from the name: "Ben invited you to play
// Zumbary Kerfle".
inline constexpr FixedText INVITE_OVERLAY_FB_TITLE = "invited you to play Zumbary Kerfle";
// The message takes over the title, so both parts of the request say the same until this gets a
// literal of its own.
inline constexpr FixedText INVITE_OVERLAY_FB_MESSAGE = INVITE_OVERLAY_FB_TITLE;
inline constexpr FixedText NEEDCOINS_OVERLAY_TEXT = "Ask your friends for some free coins...";
// Written in the third person because the name is its subject: "Ben needs your help in Zumbary
// Kerfle". The blank after the name is again the caller's.
inline constexpr FixedText NEEDCOINS_OVERLAY_FB_TITLE = "needs your help in Zumbary Kerfle";
inline constexpr FixedText NEEDCOINS_OVERLAY_FB_MESSAGE = NEEDCOINS_OVERLAY_FB_TITLE;
inline constexpr FixedText ISLANDTICKET_OVERLAY_TEXT = "Get a ticket to the next island!";
// Word for word the same as NEEDCOINS_OVERLAY_FB_TITLE, so the kind of a request cannot be told
// from its text. The two literals are independent and can be reworded separately.
inline constexpr FixedText ISLANDTICKET_OVERLAY_FB_TITLE = "needs your help in Zumbary Kerfle";
inline constexpr FixedText ISLANDTICKET_OVERLAY_FB_MESSAGE = ISLANDTICKET_OVERLAY_FB_TITLE;

// Inbox
inline constexpr FixedText GIFT_OVERLAY_NOMESSAGES = "You have no new messages.";
// The apostrophe in "you’ll" is the typographic one, not the plain ASCII sign used in most texts
// here. In UTF-8 it takes three bytes, like the single-character ellipsis in GAME_RUDU_START_01,
// so a byte count is not a count of letters.
inline constexpr FixedText GIFT_OVERLAY_WELCOME =
    "Welcome to your inbox, this is where you’ll see all your notifications.";
inline constexpr FixedText GIFT_OVERLAY_ACCEPTALL = "Accept All";

// The lines of the inbox. The details follow the friend's name.
inline constexpr FixedText GIFT_TITLE_REQUEST = "Help Needed!";
inline constexpr FixedText GIFT_TITLE_COINS = "Free Coins!";
inline constexpr FixedText GIFT_TITLE_HONEY = "Free Honey!";
// The details in this group bring their own blank at the front, unlike the FB texts above. The
// caller joins them directly to the name, "Ben needs coins!", and a further blank would show as a
// double one.
inline constexpr FixedText GIFT_DETAILS_COINREQUEST = " needs coins!";
inline constexpr FixedText GIFT_DETAILS_HONEYREQUEST = " needs Honey!";
// The amount goes between this piece and the next, and both supply the blanks: "Ben", this, "50"
// and GIFT_DETAILS_COINS_02 give "Ben gave you 50 free coins!"
inline constexpr FixedText GIFT_DETAILS_COINS_01 = " gave you ";
inline constexpr FixedText GIFT_DETAILS_COINS_02 = " free coins!";
// Honey comes without an amount, so one piece is enough where coins need two.
inline constexpr FixedText GIFT_DETAILS_HONEY = " gave you Honey!";
// The Gift buttons suit a friend's request and the Accept buttons suit something received, each in
// a form for coins and one for honey. All four name what is handed over, so the kind of message
// decides the label.
inline constexpr FixedText GIFT_BUTTON_GIFTCOINS = "Gift Coins";
inline constexpr FixedText GIFT_BUTTON_GIFTHONEY = "Gift Honey";
inline constexpr FixedText GIFT_BUTTON_ACCEPTCOINS = "Accept Coins";
inline constexpr FixedText GIFT_BUTTON_ACCEPTHONEY = "Accept Honey";

// Daily reward
inline constexpr FixedText DAILY_REWARD_OVERLAY_TITLE = "Daily Coin Bonus";
inline constexpr FixedText DAILY_REWARD_OVERLAY_MESSAGE = "Come back daily to get your free coins for more power ups!";
// The bare word, without number or blank. DAILY_REWARD_INFO writes out "Day 1" and "50 Coins" in
// full, so a change of wording here or in DAILY_REWARD_OVERLAY_COINS has to be repeated in that
// table.
inline constexpr FixedText DAILY_REWARD_OVERLAY_DAY = "Day";
inline constexpr FixedText DAILY_REWARD_OVERLAY_COINS = "Coins";
inline constexpr FixedText DAILY_REWARD_OVERLAY_COLLECT = "Collect";
// The 500 is plain text and has to agree with the last row of DAILY_REWARD_INFO, whose coins are
// 500. Changing the reward in the table alone would leave this line announcing the old amount.
inline constexpr FixedText DAIL_REWARD_OVERLAY_PURCHASEDMESSAGE =
    "Hello, here's your daily bonus of 500 coins to spend in Vaviv I's Store!";

// The store
inline constexpr FixedText VAVIVI_MESSAGE_CUSTOMISE = "Customise your look with this awesome gear!";
// For the case that no upgrade is left to buy, where an offer would have nothing to show.
inline constexpr FixedText VAVIVI_MESSAGE_UPGRADEALLBOUGHT = "Wow, you got it all!";
// These four form two pairs, one worded for clothing (Wearing, Put On) and one for launchers
// (Equipped, Use). The order differs: the first pair starts with the state, the second with the
// action.
inline constexpr FixedText CUSTOMGEAR_STATUS_WEARING = "Wearing";
inline constexpr FixedText CUSTOMGEAR_STATUS_PUTON = "Put On";
inline constexpr FixedText CUSTOMGEAR_STATUS_USE = "Use";
inline constexpr FixedText CUSTOMGEAR_STATUS_EQUIPPED = "Equipped";

// Achievements
inline constexpr FixedText ACHIEVEMENTS_TITLE_01 = "Speedy Bee";
// The limits in these descriptions are only words. Nothing here ties "10 seconds" or "5 shots" to
// the test that awards the achievement, so the two have to be changed together.
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_01 = "Complete a level in under 10 seconds";
// The suffix pairs a title with its description. Renumbering one without the other would put the
// wrong condition under a name.
inline constexpr FixedText ACHIEVEMENTS_TITLE_02 = "Last Ditch";
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_02 = "Complete a level in the nick of time";
inline constexpr FixedText ACHIEVEMENTS_TITLE_03 = "Hot Shot";
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_03 = "Complete a level in 5 shots";
inline constexpr FixedText ACHIEVEMENTS_TITLE_04 = "Veteran";
// The separator in "10,000" is typed into the text, so these figures do not follow any number
// formatting done elsewhere.
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_04 = "Fire 10,000 flowers";
inline constexpr FixedText ACHIEVEMENTS_TITLE_05 = "Centurian";
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_05 = "Complete 100 levels";
inline constexpr FixedText ACHIEVEMENTS_TITLE_06 = "Super Scorer";
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_06 = "Get a total score of 10,000";
inline constexpr FixedText ACHIEVEMENTS_TITLE_07 = "Mega Scorer";
// Ten times the total asked for by number 06, so a player who reaches this total has passed the
// other one on the way.
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_07 = "Get a total score of 100,000";
inline constexpr FixedText ACHIEVEMENTS_TITLE_08 = "Pivotal";
// 1800 degrees are five full turns, 1800 / 360.
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_08 = "Pivot the shooter 1800 degrees in a level";
inline constexpr FixedText ACHIEVEMENTS_TITLE_09 = "All Swapped Out";
// Gives no number because the number can vary: a loading tip speaks of ten swaps a level, and the
// Swapsy upgrade promises to double them.
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_09 = "Use all Swaps in a level";
inline constexpr FixedText ACHIEVEMENTS_TITLE_10 = "No Swaps";
// Cannot be met in the same level as number 09, which asks the player to use the swaps that this
// one forbids.
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_10 = "Complete a level without using any Swaps";
inline constexpr FixedText ACHIEVEMENTS_TITLE_11 = "Oozy Goodness";
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_11 = "Shoot down 50 Honey Cells";
inline constexpr FixedText ACHIEVEMENTS_TITLE_12 = "Golden Touch";
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_12 = "Get a gold medal on every level on an island";
inline constexpr FixedText ACHIEVEMENTS_TITLE_13 = "Fort Knox";
// Includes what number 12 asks for: gold on every level of the game is also gold on every level of
// an island.
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_13 = "Get a gold medal on every level in the game";
inline constexpr FixedText ACHIEVEMENTS_TITLE_14 = "Empowered";
// Different means different kinds. SHOP_POWERUPS has nine rows but only six kinds, since the packs
// of five and ten hold the same bombs as the single ones.
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_14 = "Use three different powerups in a level";
inline constexpr FixedText ACHIEVEMENTS_TITLE_15 = "Trick Shot";
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_15 = "Bounce three times before making a match";
inline constexpr FixedText ACHIEVEMENTS_TITLE_16 = "Fancy Dress";
// Going by ItemType, SHOP_CUSTOMGEAR has six pieces of clothing, 01 to 05 and 08; its launcher is
// not one of them. Number 08 starts locked, so by this wording it has to be unlocked first.
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_16 = "Dress Rudu in every item of clothing";
inline constexpr FixedText ACHIEVEMENTS_TITLE_17 = "Waxy";
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_17 = "Shoot directly at wax 20 times in a level";
inline constexpr FixedText ACHIEVEMENTS_TITLE_18 = "Upgraded";
// Counting the rows of SHOP_UPGRADES is not the same as counting upgrades: four of its five rows
// carry an UPGRADE_ index and the last is a launcher.
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_18 = "Own every upgrade";
inline constexpr FixedText ACHIEVEMENTS_TITLE_19 = "Palatial";
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_19 = "Complete the 'Royal Garden' quest levels";
inline constexpr FixedText ACHIEVEMENTS_TITLE_20 = "Undeterred";
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_20 = "Finish a level you've failed 10 times";
inline constexpr FixedText ACHIEVEMENTS_TITLE_21 = "Numero Uno";
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_21 = "Top the Friends leaderboard";
inline constexpr FixedText ACHIEVEMENTS_TITLE_22 = "Show Off";
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_22 = "Complete a level and Share it";
inline constexpr FixedText ACHIEVEMENTS_TITLE_23 = "Do Better";
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_23 = "Beat a level score 5 times";
inline constexpr FixedText ACHIEVEMENTS_TITLE_24 = "Drop Out";
inline constexpr FixedText ACHIEVEMENTS_DESCRIPTION_24 = "Drop 20 flowers in a level";

// Power-up packs and extra time
inline constexpr FixedText POWERSUP_TITLE_HONEYBOMB = "Honey Bomb";
inline constexpr FixedText POWERSUP_DESCRIPTION_HONEYBOMB = "Clears flowers and wax";
// The "x5" has to match the count of 5 in the SHOP_POWERUPS row that uses this title; the shop's
// text and the number handed out are separate values.
inline constexpr FixedText POWERSUP_TITLE_HONEYBOMBX5 = "Honey Bomb x5";
inline constexpr FixedText POWERSUP_DESCRIPTION_HONEYBOMBX5 = "Great value pack";
inline constexpr FixedText POWERSUP_TITLE_SUPERHONEYBOMB = "Super Honey Bomb";
inline constexpr FixedText POWERSUP_DESCRIPTION_SUPERHONEYBOMB = "Double the strength";
inline constexpr FixedText POWERSUP_TITLE_SUPERHONEYBOMBX5 = "Super Honey Bomb x5";
// Equal to POWERSUP_DESCRIPTION_HONEYBOMBX5 but not linked to it, so each pack can be described on
// its own.
inline constexpr FixedText POWERSUP_DESCRIPTION_SUPERHONEYBOMBX5 = "Great value pack";
inline constexpr FixedText POWERSUP_TITLE_SUPERHONEYBOMBX10 = "Super Honey Bomb x10";
inline constexpr FixedText POWERSUP_DESCRIPTION_SUPERHONEYBOMBX10 = "Super great value pack";
inline constexpr FixedText POWERSUP_TITLE_ICEBOMB = "Ice Bomb";
// The 10 seconds appear again in TUTORIAL_NEWFEATURE_ICEBOMB. If the duration changes, both
// sentences have to follow.
inline constexpr FixedText POWERSUP_DESCRIPTION_ICEBOMB = "Freezes bar for 10 seconds";
inline constexpr FixedText POWERSUP_TITLE_LASERGUIDE = "Laser Guide";
inline constexpr FixedText POWERSUP_DESCRIPTION_LASERGUIDE = "Infrared beam helps aim";
inline constexpr FixedText POWERSUP_TITLE_GILDEDFLOWER = "Gilded Flower";
inline constexpr FixedText POWERSUP_DESCRIPTION_GILDEDFLOWER = "Doubles your points";
inline constexpr FixedText POWERSUP_TITLE_CHAMELEON = "Chameleon";
inline constexpr FixedText POWERSUP_DESCRIPTION_CHAMELEON = "Matches any colour";
// The three titles repeat the seconds field of their rows in SHOP_EXTRATIME, 10, 20 and 30. The
// row's number and its title have to be edited together.
inline constexpr FixedText EXTRATIME_TITLE_01 = "10 seconds";
inline constexpr FixedText EXTRATIME_TITLE_02 = "20 seconds";
inline constexpr FixedText EXTRATIME_TITLE_03 = "30 seconds";
// Shared by all three rows of SHOP_EXTRATIME, which is why it must not mention a particular number
// of seconds.
inline constexpr FixedText EXTRATIME_DESCRIPTION = "Some vital extra seconds";

// Upgrades and custom gear
inline constexpr FixedText UPGRADES_TITLE_ROYALSEAL = "Royal Seal";
inline constexpr FixedText UPGRADES_DESCRIPTION_ROYALSEAL = "Doubles honey collected, forever!";
inline constexpr FixedText UPGRADES_TITLE_HONEYBOOST = "Honey Boost";
// An increase of 100% means twice as many: 10 cells would become 20. The percent sign is plain
// text, so this must not be used as a printf format, nor must the discount text below.
inline constexpr FixedText UPGRADES_DESCRIPTION_HONEYBOOST = "100% increase in Honey Cells";
inline constexpr FixedText UPGRADES_TITLE_SWAPSY = "Swapsy";
// Measured against the ten swaps named in HINTS_TIPS_26, doubling makes twenty.
inline constexpr FixedText UPGRADES_DESCRIPTION_SWAPSY = "Doubles your flower Swaps";
inline constexpr FixedText UPGRADES_TITLE_ROYALJELLY = "Royal Jelly";
// By this wording a power-up listed at 250 would come to 225. The cost column of the shop tables
// holds the list price, so the discount must not be worked into those numbers as well.
inline constexpr FixedText UPGRADES_DESCRIPTION_ROYALJELLY = "10% discount on powerups";
inline constexpr FixedText CUSTOMGEAR_TITLE_01 = "Beachwear";
inline constexpr FixedText CUSTOMGEAR_DESCRIPTION_01 = "Look cool on the Beach";
inline constexpr FixedText CUSTOMGEAR_TITLE_02 = "City Slicker";
inline constexpr FixedText CUSTOMGEAR_DESCRIPTION_02 = "Smartest Bee in the City";
inline constexpr FixedText CUSTOMGEAR_TITLE_03 = "Thermals";
inline constexpr FixedText CUSTOMGEAR_DESCRIPTION_03 = "Fend off the Arctic";
inline constexpr FixedText CUSTOMGEAR_TITLE_04 = "Knight";
inline constexpr FixedText CUSTOMGEAR_DESCRIPTION_04 = "Back to Medieval times";
inline constexpr FixedText CUSTOMGEAR_TITLE_05 = "Explorer";
inline constexpr FixedText CUSTOMGEAR_DESCRIPTION_05 = "Ready for exploring";
inline constexpr FixedText CUSTOMGEAR_TITLE_06 = "Rustic Shooter";
inline constexpr FixedText CUSTOMGEAR_DESCRIPTION_06 = "Get the rustic look";
// Numbered with the gear, but its row stands in SHOP_UPGRADES. Look there, and not in
// SHOP_CUSTOMGEAR, when tracing where this title is used.
inline constexpr FixedText CUSTOMGEAR_TITLE_07 = "Hi-Tech Shooter";
inline constexpr FixedText CUSTOMGEAR_DESCRIPTION_07 = "Permanent laser beam";
inline constexpr FixedText CUSTOMGEAR_TITLE_08 = "Royalty";
inline constexpr FixedText CUSTOMGEAR_DESCRIPTION_08 = "Fit for a King (or Queen)";
// A second text for gear 08, used as its lockdesc; CUSTOMGEAR_DESCRIPTION_08 is the regular
// description. The condition it names is also given in HINTS_TIPS_15.
inline constexpr FixedText CUSTOMGEAR_DESCRIPTION_08_01 = "Complete Vudav Ididavi to unlock";

// Islands
inline constexpr FixedText ISLAND_TITLE_01 = "Country";
inline constexpr FixedText ISLAND_TITLE_02 = "Arctic";
inline constexpr FixedText ISLAND_TITLE_03 = "Jungle";
inline constexpr FixedText ISLAND_TITLE_04 = "Jurassic";
inline constexpr FixedText ISLAND_TITLE_05 = "Desert";
inline constexpr FixedText ISLAND_TITLE_06 = "Swamp";
inline constexpr FixedText ISLAND_TITLE_07 = "Volcano";
inline constexpr FixedText ISLAND_TITLE_08 = "Beach";
inline constexpr FixedText ISLAND_TITLE_09 = "Castle";
inline constexpr FixedText ISLAND_TITLE_10 = "City";
// This name and the next two are written out again in QUEEN_B_UNLOCK_MESSAGE_01 to 03. Renaming
// one of these islands means editing its message too.
inline constexpr FixedText ISLAND_TITLE_11 = "Pollen Palace";
inline constexpr FixedText ISLAND_TITLE_12 = "Royal View";
inline constexpr FixedText ISLAND_TITLE_13 = "Honey Heights";
inline constexpr FixedText ISLAND_TITLE_14 = "Honey Falls";
inline constexpr FixedText ISLAND_TITLE_15 = "Skull Island";

// The opening story: the landlord, Ben, the landlord, Ben, Rudu, Ben
inline constexpr FixedText TUTORIAL_SPEECH_INTRO_TEXT_01 = "Late again, Ben! Once more and I shut this hive for good.";
// The texts do not name their speaker, so their order and the order of the speakers have to stay
// in step. A line inserted here would hand the later ones to the wrong character.
inline constexpr FixedText TUTORIAL_SPEECH_INTRO_TEXT_02 = "I'm so sorry, sir. I just can't make enough honey!";
inline constexpr FixedText TUTORIAL_SPEECH_INTRO_TEXT_03 = "Sorry won't pay the rent. I want my money!";
inline constexpr FixedText TUTORIAL_SPEECH_INTRO_TEXT_04 = "Oh, my poor bees. Whatever shall I do?";
inline constexpr FixedText TUTORIAL_SPEECH_INTRO_TEXT_05 = "Chin up, Ben! I'll fetch you all the honey you need.";
inline constexpr FixedText TUTORIAL_SPEECH_INTRO_TEXT_06 = "Bless your little wings, Rudu. Thank you!";

// Tutorials
inline constexpr FixedText TUTORIAL_SPEECH_MAP_TEXT_01 = "Hi, I'm Rudu! Tap the first island to zoom in.";
inline constexpr FixedText TUTORIAL_SPEECH_GAME_TEXT_01 = "Swipe above or below the bar to aim.";
inline constexpr FixedText TUTORIAL_SPEECH_GAME_TEXT_02 = "Tap to fire, and match three of a colour.";
inline constexpr FixedText TUTORIAL_SPEECH_GAME_TEXT_03 = "Clear the flowers before the bar touches them!";
inline constexpr FixedText TUTORIAL_SPEECH_GAME_TEXT_04 =
    "You earned a medal! The better you play, the shinier it gets.";
inline constexpr FixedText TUTORIAL_SPEECH_GAME_TEXT_05 = "Finish quickly for the very best scores.";
inline constexpr FixedText TUTORIAL_SPEECH_GAME_TEXT_06 = "Now let's pour our honey into the jar.";
inline constexpr FixedText TUTORIAL_SPEECH_GAME_TEXT_07 = "Fill the jar up to the mark to open the next island.";
// The same rule is told in OPTIONS_OVERLAY_HELP_BODY_06 and HINTS_TIPS_23. If honey were paid for
// at another time, all three would need new wording.
inline constexpr FixedText TUTORIAL_SPEECH_GAME_TEXT_08 = "At the end of each island, Ben buys our honey for coins.";
inline constexpr FixedText TUTORIAL_SPEECH_GAME_TEXT_09 = "And coins buy power-ups for the tricky levels!";
// Describes the screen from Rudu's place: the arrows have to be red and next to him. A change to
// the artwork or the layout can make this line wrong.
inline constexpr FixedText TUTORIAL_SPEECH_GAME_TEXT_10 = "Tap the red arrows beside me to swap the two flowers.";
inline constexpr FixedText TUTORIAL_SPEECH_GAME_TEXT_11 = "Your power-ups live here. Tap the first slot!";
// Names the item that TUTORIAL_OFFER points to, one Super Honey Bomb listed at 200 coins. The
// static_assert in the shop guards the table but not this sentence, and the coins given to the
// player have to cover the price.
inline constexpr FixedText TUTORIAL_SPEECH_GAME_TEXT_12 =
    "Here are some coins to start you off. Buy a Super Honey Bomb!";
// Continues the purchase of the previous line, so it has to name the same item.
inline constexpr FixedText TUTORIAL_SPEECH_GAME_TEXT_13 = "Now tap the Super Honey Bomb to use it!";
inline constexpr FixedText TUTORIAL_SPEECHBUBBLE_SPECIAL_TEXT = "Sweet! Every flower that drops earns us honey.";
// Recommends the Laser Guide by name, so it depends on POWERSUP_TITLE_LASERGUIDE keeping its
// wording.
inline constexpr FixedText TUTORIAL_NEWFEATURE_WAX_CELL_01 = "Wax plugs! Shoot around them. A Laser Guide helps.";
inline constexpr FixedText TUTORIAL_NEWFEATURE_HONEY_CELL_01 = "Keep an eye out for Honey Cells!";
// "Them" refers to the Honey Cells of the line before, so this one makes sense only as the second
// of the two.
inline constexpr FixedText TUTORIAL_NEWFEATURE_HONEY_CELL_02 = "Match the flowers in front of them for honey.";
inline constexpr FixedText TUTORIAL_NEWFEATURE_GILDEDFLOWER = "Try a Gilded Flower for extra points!";
inline constexpr FixedText TUTORIAL_NEWFEATURE_SUPERHONEYBOMB = "A Super Honey Bomb clears whole clusters, even wax!";
inline constexpr FixedText TUTORIAL_NEWFEATURE_ICEBOMB = "An Ice Bomb freezes the bar for 10 seconds.";
inline constexpr FixedText TUTORIAL_NEWFEATURE_CHAMELEON = "The Chameleon turns into any colour you need!";
inline constexpr FixedText TUTORIAL_NEWFEATURE_LASERGUIDE = "Use the Laser Guide to line up those long shots.";
inline constexpr FixedText TUTORIAL_CONTROLS_01 = "Controls";
// Tells the player that tapping is already active and that swiping has to be chosen, so it is
// right only while tapping is the control set at the start.
inline constexpr FixedText TUTORIAL_CONTROLS_02 =
    "Just tap where you want to shoot. Prefer to swipe and aim? Swap the controls in Options.";
// The swipe and the tap texts are two separate courses, one for each way of control. They differ
// in length, six steps against three, so a step number from one has no equal in the other.
inline constexpr FixedText TUTORIAL_SWIPETEXT_01 = "Swipe left and right to aim.";
inline constexpr FixedText TUTORIAL_SWIPETEXT_02 = "Take aim, then tap anywhere to shoot.";
// The same sentence as TUTORIAL_TAPTEXT_02, where it is step two, because tapping aims and fires
// at once while swiping needs a step for each. The literals are separate.
inline constexpr FixedText TUTORIAL_SWIPETEXT_03 = "Match three of a colour to clear them and score!";
inline constexpr FixedText TUTORIAL_SWIPETEXT_04 = "Good work! Now clear some more.";
inline constexpr FixedText TUTORIAL_SWIPETEXT_05 = "As the bar rises, you can swipe under it to aim.";
inline constexpr FixedText TUTORIAL_SWIPETEXT_06 = "Clear the level before the bar hits the flowers!";
inline constexpr FixedText TUTORIAL_TAPTEXT_01 = "Tap where you want the flower to fly.";
inline constexpr FixedText TUTORIAL_TAPTEXT_02 = "Match three of a colour to clear them and score!";
inline constexpr FixedText TUTORIAL_TAPTEXT_03 = "Now clear the level before the bar hits the flowers!";

// Island ceremonies. Each line shows for only two to four seconds.
inline constexpr FixedText MAP_ISLAND_COMPLETE_01 = "Here you go, Ben. Fresh honey!";
// Ben's answer to the line before, which hands him the honey. The three lines form a short
// dialogue and lose their sense in another order.
inline constexpr FixedText MAP_ISLAND_COMPLETE_02 = "Marvellous! Here are your coins.";
inline constexpr FixedText MAP_ISLAND_COMPLETE_03 = "On to the next island!";
inline constexpr FixedText MAP_ISLAND_FAIL_01 = "Oh dear, not enough honey to move on.";
// Follows MAP_ISLAND_FAIL_01: "for more" means the honey that the first line says is lacking.
inline constexpr FixedText MAP_ISLAND_FAIL_02 = "Replay levels for more, or ask your friends!";
inline constexpr FixedText QUEEN_B_UNLOCK_MESSAGE_01 = "You cleared Pollen Palace! Arise, Sir Rudu.";
// The titles rise with the islands, from Sir to Duke to Prince, so each message belongs to its own
// island and cannot be swapped with another.
inline constexpr FixedText QUEEN_B_UNLOCK_MESSAGE_02 = "Royal View is cleared! I name you Duke Rudu.";
inline constexpr FixedText QUEEN_B_UNLOCK_MESSAGE_03 = "Honey Heights as well! Henceforth you are Prince Rudu.";
inline constexpr FixedText QUEEN_B_UNLOCK_MESSAGE_04 = "No bee has ever served me better.";
inline constexpr FixedText QUEEN_B_UNLOCK_MESSAGE_05 = "I have left a gift for you in my store.";

// Help
inline constexpr FixedText OPTIONS_OVERLAY_HELP_TITLE_01 = "Gameplay:";
inline constexpr FixedText OPTIONS_OVERLAY_HELP_BODY_01 =
    "Fire flowers to match three or more of one colour. Clear every flower before the rising bar touches one.";
inline constexpr FixedText OPTIONS_OVERLAY_HELP_TITLE_02 = "Controls:";
// The two line breaks leave an empty line between the ways of control. The literals are joined as
// they stand, so the blank after "above or" is what separates it from "below".
inline constexpr FixedText OPTIONS_OVERLAY_HELP_BODY_02 =
    "Tap to shoot: tap anywhere above the launcher and the flower flies to that spot.\n\nSwipe to aim: swipe above or "
    "below the bar to turn the launcher, then tap to fire.";
inline constexpr FixedText OPTIONS_OVERLAY_HELP_TITLE_03 = "Scoring:";
inline constexpr FixedText OPTIONS_OVERLAY_HELP_BODY_03 =
    "Every match scores points, and bigger matches score more. Finish a level quickly for a time bonus.";
inline constexpr FixedText OPTIONS_OVERLAY_HELP_TITLE_04 = "Honey:";
// States the same rule as TUTORIAL_SPEECHBUBBLE_SPECIAL_TEXT and HINTS_TIPS_19: honey comes from
// flowers that drop.
inline constexpr FixedText OPTIONS_OVERLAY_HELP_BODY_04 =
    "Flowers that lose their hold on the top of the hive drop, and every dropped flower earns honey.";
inline constexpr FixedText OPTIONS_OVERLAY_HELP_TITLE_05 = "Progression:";
// Two conditions have to be met, the levels and the jar; MAP_ISLAND_FAIL_01 is worded for the case
// that honey is lacking. The second literal begins in the middle of a sentence and relies on the
// blank after "island".
inline constexpr FixedText OPTIONS_OVERLAY_HELP_BODY_05 =
    "To move on, complete all the levels of an island and fill the honey jar up to its mark.\n\nA completed island "
    "gives no more honey, but you can always go back and beat your scores.";
inline constexpr FixedText OPTIONS_OVERLAY_HELP_TITLE_06 = "Coins:";
inline constexpr FixedText OPTIONS_OVERLAY_HELP_BODY_06 =
    "Ben buys your honey for coins at the end of each island. Spend them on power-ups and extra time.";
// A name and not a topic, so it has no colon, unlike the six help titles before it.
inline constexpr FixedText OPTIONS_OVERLAY_HELP_TITLE_07 = "Vaviv I's Store";
inline constexpr FixedText OPTIONS_OVERLAY_HELP_BODY_07 =
    "Visit the store from the map to see your upgrades and to try on outfits and launchers.";
// The identifier is joined directly after the blank, so the caller adds none.
inline constexpr FixedText OPTIONS_OVERLAY_HELP_ID = "ID: ";

// Credits
inline constexpr FixedText CREDITS_TEAM = "The Zumbary Kerfle team";
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_TITLE_01 = "Publisher";
// The number ties a body to its title and the letter gives the line below it. Most bodies take
// their text from CREDITS_TEAM, so one edit there renames the team in all of them.
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_BODY_01A = CREDITS_TEAM;
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_TITLE_02 = "Producer";
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_BODY_02A = CREDITS_TEAM;
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_TITLE_03 = "Head of Games";
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_BODY_03A = CREDITS_TEAM;
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_TITLE_04 = "Marketing";
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_BODY_04A = CREDITS_TEAM;
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_BODY_04B = "and every player who tells a friend";
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_TITLE_05 = "UX and Design";
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_BODY_05A = CREDITS_TEAM;
// Credits work from outside the team and names its licence, so it has to change along with the
// typeface.
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_BODY_05B = "Quicksand typeface (SIL Open Font License)";
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_BODY_05C = "Lettering drawn by FreeType";
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_TITLE_06 = "Testing";
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_BODY_06A = CREDITS_TEAM;
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_BODY_06B = "with GoogleTest and cpp-httplib";
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_TITLE_07 = "Technical";
// Lists libraries by name, so it needs an edit when one of them is added or replaced.
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_BODY_07A = "SDL2, libcurl, nlohmann/json, pugixml, CLI11";
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_TITLE_08 = "Developed by";
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_BODY_08A = CREDITS_TEAM;
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_TITLE_09 = "Chief Executive";
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_BODY_09A = CREDITS_TEAM;
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_TITLE_10 = "Lead Developer";
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_BODY_10A = CREDITS_TEAM;
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_TITLE_11 = "Lead Creative";
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_BODY_11A = CREDITS_TEAM;
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_TITLE_12 = "Lead Designer";
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_BODY_12A = CREDITS_TEAM;
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_TITLE_13 = "Developer";
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_BODY_13A = CREDITS_TEAM;
// The same text as title 13. The wording does not identify a section of the credits; only the
// number does.
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_TITLE_14 = "Developer";
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_BODY_14A = CREDITS_TEAM;
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_TITLE_15 = "Artist";
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_BODY_15A = CREDITS_TEAM;
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_TITLE_16 = "Audio";
// Writes the team's name out instead of using CREDITS_TEAM, because more words follow it. A new
// name in that constant does not reach this line.
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_BODY_16A =
    "The Zumbary Kerfle team, with the MuseScore General sound bank";
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_TITLE_17 = "Advertising Coordinator";
inline constexpr FixedText OPTIONS_OVERLAY_CREDITS_BODY_17A = CREDITS_TEAM;

// Loading tips
inline constexpr FixedText HINTS_TIPS_01 = "Swaps you don't use turn into points at the end of a level.";
inline constexpr FixedText HINTS_TIPS_02 = "How many achievements have you earned? Take a look from the map.";
inline constexpr FixedText HINTS_TIPS_03 = "Connect to Facebook to see your friends' progress and the leaderboards.";
inline constexpr FixedText HINTS_TIPS_04 = "Replay any level you like to beat your best score.";
// The numbers have gaps: 04 is followed by 10, and 11, 14 and 24 are not used either. Choose a tip
// from a list of these constants and not by counting from 01 to 31.
inline constexpr FixedText HINTS_TIPS_10 = "Stuck on a level? A power-up can turn it around.";
inline constexpr FixedText HINTS_TIPS_12 = "Check your inbox now and then for new messages.";
inline constexpr FixedText HINTS_TIPS_13 = "Caught by the bar? Extra Time gives you a second chance.";
inline constexpr FixedText HINTS_TIPS_15 = "Complete Vudav Ididavi and Vaviv I will reward you royally.";
inline constexpr FixedText HINTS_TIPS_16 = "Running low? Ask your friends for honey and coins.";
// Names both networks for which there are share texts above, the FACEBOOKSHARE and the
// TWITTERSHARE pieces.
inline constexpr FixedText HINTS_TIPS_17 = "Proud of a score? Share it on Facebook or Twitter.";
inline constexpr FixedText HINTS_TIPS_18 = "Every level has two leaderboards: your friends and the whole world.";
inline constexpr FixedText HINTS_TIPS_19 = "Clear the flowers that hold up other colours. Whatever drops makes honey!";
inline constexpr FixedText HINTS_TIPS_20 = "Each island needs a little more honey than the last.";
inline constexpr FixedText HINTS_TIPS_21 = "Every level has a bronze, silver or gold medal. Be quick for gold!";
inline constexpr FixedText HINTS_TIPS_22 = "Dress Rudu up with the outfits in Vaviv I's Store.";
inline constexpr FixedText HINTS_TIPS_23 = "Ben pays coins for your honey at the end of each island.";
inline constexpr FixedText HINTS_TIPS_25 = "You'll find Vaviv I's Store on the map screen.";
// Ten is the number without the Swapsy upgrade, which promises twice as many. The figure is typed
// in, so it does not follow a change to the game's own value.
inline constexpr FixedText HINTS_TIPS_26 = "You have ten swaps a level. A swap trades your flower for the next one.";
// Agrees with POWERSUP_DESCRIPTION_HONEYBOMB, which says that the bomb clears wax as well as
// flowers.
inline constexpr FixedText HINTS_TIPS_27 = "Wax plugs in the way? Shoot around them or use a Honey Bomb.";
inline constexpr FixedText HINTS_TIPS_28 = "Enjoying Zumbary Kerfle? You can rate it from the Options.";
inline constexpr FixedText HINTS_TIPS_29 = "Need some quiet? Switch off the music or the effects in the Options.";
inline constexpr FixedText HINTS_TIPS_30 = "Bounce flowers off the walls to reach the tricky spots.";
// Applies to swipe control only, as it says, and repeats what TUTORIAL_SWIPETEXT_05 teaches about
// swiping under the bar.
inline constexpr FixedText HINTS_TIPS_31 = "With swipe controls you can aim from above or below the bar.";

} // namespace zumbary::TextLibrary

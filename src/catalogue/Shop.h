// What the shops offer and the daily reward pays. A row's index is its slot, the order of display.
#pragma once

#include "catalogue/Codes.h"
#include "catalogue/TextLibrary.h"

#include <array>

namespace zumbary {

// One row of any shop table. Columns that a table has no use for keep their defaults.
struct ShopItem {
    // The tables fill these members by designated initialisers, which must follow the order of
    // declaration, so moving a member here breaks the rows below.
    FixedText name;
    FixedText desc;
    FixedText imgRef;
    // Read it only together with the table and ItemType. The rows of SHOP_EXTRATIME leave it at 0,
    // and there the 0 selects nothing.
    int type = 0;    // a POWERUP_, UPGRADE_ or CUSTOM_GEAR_ index, by table and ItemType
    int count = 0;   // power-ups in the pack
    // The upgrade and gear rows leave this at 0, so only the power-up and extra-time tables carry
    // coin prices.
    int cost = 0;    // the list price; the player pays ZumbaryPlayer::convertCost of it
    int seconds = 0; // extra time
    // Tells a launcher from clothing among the gear, and marks the launcher row in SHOP_UPGRADES,
    // whose type must not be read as an UPGRADE_ index.
    int ItemType = Constants::ITEMTYPE_SHOPITEM;
    bool locked = false;
    // Goes with locked: the one row that sets locked to true, CUSTOM_GEAR_08, also fills this in.
    FixedText lockdesc; // shown while locked
    int paywith = Constants::PAYWITH_COINS;
    int special = Constants::SPECIAL_NONE;
};

// The rows are filled by position as title, value, coins, so the order of the members matters. The
// last row names only coins and leaves both texts at their defaults.
struct DailyRewardInfo {
    FixedText title;
    // Spells out the same amount as coins, "50 Coins" beside 50. Nothing compares the two, so
    // change them together.
    FixedText value;
    int coins = 0;
};

namespace Constants {

// Larger packs cost less apiece: a Super Honey Bomb is 200 alone, 100 in the pack of five (500 /
// 5) and 75 in the pack of ten (750 / 10). Each title repeats its pack size, so a new count needs
// a new title too. A row inserted before the third one shifts TUTORIAL_OFFER.
inline constexpr std::array<ShopItem, 9> SHOP_POWERUPS{{
    {.name = TextLibrary::POWERSUP_TITLE_HONEYBOMB,
     .desc = TextLibrary::POWERSUP_DESCRIPTION_HONEYBOMB,
     .imgRef = "Icon_HoneyBomb",
     .type = POWERUP_HONEYBOMB,
     .count = 1,
     .cost = 100},
    {.name = TextLibrary::POWERSUP_TITLE_HONEYBOMBX5,
     .desc = TextLibrary::POWERSUP_DESCRIPTION_HONEYBOMBX5,
     .imgRef = "Icon_HoneyBomb",
     .type = POWERUP_HONEYBOMB,
     .count = 5,
     .cost = 250},
    {.name = TextLibrary::POWERSUP_TITLE_SUPERHONEYBOMB,
     .desc = TextLibrary::POWERSUP_DESCRIPTION_SUPERHONEYBOMB,
     .imgRef = "Icon_SuperBomb",
     .type = POWERUP_SUPERHONEYBOMB,
     .count = 1,
     .cost = 200},
    {.name = TextLibrary::POWERSUP_TITLE_SUPERHONEYBOMBX5,
     .desc = TextLibrary::POWERSUP_DESCRIPTION_SUPERHONEYBOMBX5,
     .imgRef = "Icon_SuperBomb",
     .type = POWERUP_SUPERHONEYBOMB,
     .count = 5,
     .cost = 500},
    {.name = TextLibrary::POWERSUP_TITLE_SUPERHONEYBOMBX10,
     .desc = TextLibrary::POWERSUP_DESCRIPTION_SUPERHONEYBOMBX10,
     .imgRef = "Icon_SuperBomb",
     .type = POWERUP_SUPERHONEYBOMB,
     .count = 10,
     .cost = 750},
    {.name = TextLibrary::POWERSUP_TITLE_ICEBOMB,
     .desc = TextLibrary::POWERSUP_DESCRIPTION_ICEBOMB,
     .imgRef = "Icon_IceBomb",
     .type = POWERUP_ICEBOMB,
     .count = 1,
     .cost = 250},
    {.name = TextLibrary::POWERSUP_TITLE_LASERGUIDE,
     .desc = TextLibrary::POWERSUP_DESCRIPTION_LASERGUIDE,
     .imgRef = "Icon_LaserGuide",
     .type = POWERUP_LASERGUIDE,
     .count = 1,
     .cost = 250},
    {.name = TextLibrary::POWERSUP_TITLE_GILDEDFLOWER,
     .desc = TextLibrary::POWERSUP_DESCRIPTION_GILDEDFLOWER,
     .imgRef = "Icon_GildedLily",
     .type = POWERUP_GILDEDFLOWER,
     .count = 1,
     .cost = 300},
    {.name = TextLibrary::POWERSUP_TITLE_CHAMELEON,
     .desc = TextLibrary::POWERSUP_DESCRIPTION_CHAMELEON,
     .imgRef = "Icon_Chameleon",
     .type = POWERUP_CHAMELEON,
     .count = 1,
     .cost = 350},
}};

// What the second tutorial level has the player buy.
inline constexpr const ShopItem& TUTORIAL_OFFER = SHOP_POWERUPS[2];
// TUTORIAL_OFFER is bound to a slot and not to an item. If the rows are reordered so that slot 2
// is no longer the single Super Honey Bomb, the build stops here instead of the tutorial offering
// something else.
static_assert(TUTORIAL_OFFER.type == POWERUP_SUPERHONEYBOMB && TUTORIAL_OFFER.count == 1);

// What is sold here is seconds, so type and count stay at 0. A second gets cheaper with size: 250
// / 10 is 25 coins, 450 / 20 is 22.5 and 600 / 30 is 20. The titles state the seconds as well and
// must agree with them.
inline constexpr std::array<ShopItem, 3> SHOP_EXTRATIME{{
    {.name = TextLibrary::EXTRATIME_TITLE_01,
     .desc = TextLibrary::EXTRATIME_DESCRIPTION,
     .imgRef = "ExtraTimeIcon_L_10",
     .cost = 250,
     .seconds = 10},
    {.name = TextLibrary::EXTRATIME_TITLE_02,
     .desc = TextLibrary::EXTRATIME_DESCRIPTION,
     .imgRef = "ExtraTimeIcon_L_20",
     .cost = 450,
     .seconds = 20},
    {.name = TextLibrary::EXTRATIME_TITLE_03,
     .desc = TextLibrary::EXTRATIME_DESCRIPTION,
     .imgRef = "ExtraTimeIcon_L_30",
     .cost = 600,
     .seconds = 30},
}};

// The last row is a launcher, so its type is a gear index.
inline constexpr std::array<ShopItem, 5> SHOP_UPGRADES{{
    {.name = TextLibrary::UPGRADES_TITLE_ROYALSEAL,
     .desc = TextLibrary::UPGRADES_DESCRIPTION_ROYALSEAL,
     .imgRef = "Icon_RoyalSeal",
     .type = UPGRADE_ROYALSEAL},
    {.name = TextLibrary::UPGRADES_TITLE_HONEYBOOST,
     .desc = TextLibrary::UPGRADES_DESCRIPTION_HONEYBOOST,
     .imgRef = "Icon_HoneyBoost",
     .type = UPGRADE_HONEYBOOST},
    {.name = TextLibrary::UPGRADES_TITLE_SWAPSY,
     .desc = TextLibrary::UPGRADES_DESCRIPTION_SWAPSY,
     .imgRef = "Icon_Swapsydoodah",
     .type = UPGRADE_SWAPSYDOODAH},
    {.name = TextLibrary::UPGRADES_TITLE_ROYALJELLY,
     .desc = TextLibrary::UPGRADES_DESCRIPTION_ROYALJELLY,
     .imgRef = "Icon_RoyalJelly",
     .type = UPGRADE_ROYALJELLY},
    {.name = TextLibrary::CUSTOMGEAR_TITLE_07,
     .desc = TextLibrary::CUSTOMGEAR_DESCRIPTION_07,
     .imgRef = "Icon_Launcher03",
     .type = CUSTOM_GEAR_07,
     .ItemType = ITEMTYPE_LAUNCHER},
}};

// CUSTOM_GEAR_07 is sold in SHOP_UPGRADES, so CUSTOM_GEAR_08 directly follows CUSTOM_GEAR_06 here.
// A slot therefore does not give the gear's number; use type to identify a piece. Launchers and
// clothing share this table and are told apart by ItemType.
inline constexpr std::array<ShopItem, 7> SHOP_CUSTOMGEAR{{
    {.name = TextLibrary::CUSTOMGEAR_TITLE_01,
     .desc = TextLibrary::CUSTOMGEAR_DESCRIPTION_01,
     .imgRef = "Icon_Beachwear",
     .type = CUSTOM_GEAR_01,
     .ItemType = ITEMTYPE_CLOTHING},
    {.name = TextLibrary::CUSTOMGEAR_TITLE_02,
     .desc = TextLibrary::CUSTOMGEAR_DESCRIPTION_02,
     .imgRef = "Icon_Suit",
     .type = CUSTOM_GEAR_02,
     .ItemType = ITEMTYPE_CLOTHING},
    {.name = TextLibrary::CUSTOMGEAR_TITLE_03,
     .desc = TextLibrary::CUSTOMGEAR_DESCRIPTION_03,
     .imgRef = "Icon_Arctic",
     .type = CUSTOM_GEAR_03,
     .ItemType = ITEMTYPE_CLOTHING},
    {.name = TextLibrary::CUSTOMGEAR_TITLE_04,
     .desc = TextLibrary::CUSTOMGEAR_DESCRIPTION_04,
     .imgRef = "Icon_Medieval",
     .type = CUSTOM_GEAR_04,
     .ItemType = ITEMTYPE_CLOTHING},
    {.name = TextLibrary::CUSTOMGEAR_TITLE_05,
     .desc = TextLibrary::CUSTOMGEAR_DESCRIPTION_05,
     .imgRef = "Icon_Adventure",
     .type = CUSTOM_GEAR_05,
     .ItemType = ITEMTYPE_CLOTHING},
    {.name = TextLibrary::CUSTOMGEAR_TITLE_06,
     .desc = TextLibrary::CUSTOMGEAR_DESCRIPTION_06,
     .imgRef = "Icon_Launcher02",
     .type = CUSTOM_GEAR_06,
     .ItemType = ITEMTYPE_LAUNCHER},
    {.name = TextLibrary::CUSTOMGEAR_TITLE_08,
     .desc = TextLibrary::CUSTOMGEAR_DESCRIPTION_08,
     .imgRef = "Icon_Kinglyrobes",
     .type = CUSTOM_GEAR_08,
     .ItemType = ITEMTYPE_CLOTHING,
     .locked = true,
     .lockdesc = TextLibrary::CUSTOMGEAR_DESCRIPTION_08_01},
}};

// The days of a streak, and last the flat reward of the Daily Coin Bonus.
inline constexpr std::array<DailyRewardInfo, 6> DAILY_REWARD_INFO{{
    {"Day 1", "50 Coins", 50},
    {"Day 2", "100 Coins", 100},
    {"Day 3", "150 Coins", 150},
    {"Day 4", "200 Coins", 200},
    {"Day 5+", "250 Coins", 250},
    {.coins = 500},
}};

} // namespace Constants
} // namespace zumbary

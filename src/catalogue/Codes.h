// The numbers that all components share. The codes are stored in the save, the level file and the
// server's records, so their values never change.
#pragma once

namespace zumbary::Constants {

// Power-up kinds: indexes into the profile's iPowerUps and iPowerUpSlot
inline constexpr int POWERUP_HONEYBOMB = 0;
inline constexpr int POWERUP_SUPERHONEYBOMB = 1;
inline constexpr int POWERUP_ICEBOMB = 2;
inline constexpr int POWERUP_LASERGUIDE = 3;
inline constexpr int POWERUP_CHAMELEON = 4;
inline constexpr int POWERUP_GILDEDFLOWER = 5;
inline constexpr int NUM_POWERUPS = 6;
inline constexpr int POWERUP_NONE = 255;
inline constexpr int NUM_POWERUP_SLOTS = 3;

// Upgrades: indexes into bUpgrades
inline constexpr int UPGRADE_ROYALSEAL = 0;
inline constexpr int UPGRADE_SWAPSYDOODAH = 1;
inline constexpr int UPGRADE_HONEYBOOST = 2;
inline constexpr int UPGRADE_ROYALJELLY = 3;
inline constexpr int UPGRADE_DAILYCOINBONUS = 4;
inline constexpr int NUM_UPGRADES = 5;

// Custom gear: indexes into bCustomGear and bCustomGearActive
inline constexpr int CUSTOM_GEAR_01 = 0; // Beachwear
inline constexpr int CUSTOM_GEAR_02 = 1; // City Slicker
inline constexpr int CUSTOM_GEAR_03 = 2; // Thermals
inline constexpr int CUSTOM_GEAR_04 = 3; // Knight
inline constexpr int CUSTOM_GEAR_05 = 4; // Explorer
inline constexpr int CUSTOM_GEAR_06 = 5; // Rustic Shooter
inline constexpr int CUSTOM_GEAR_07 = 6; // Hi-Tech Shooter
inline constexpr int CUSTOM_GEAR_08 = 7; // Royalty
inline constexpr int NUM_CUSTOM_GEAR = 8;

// Columns of the catalogue rows
inline constexpr int ITEMTYPE_ACHIEVEMENT = 0;
inline constexpr int ITEMTYPE_SHOPITEM = 1;
inline constexpr int ITEMTYPE_CLOTHING = 2;
inline constexpr int ITEMTYPE_LAUNCHER = 3;
inline constexpr int PAYWITH_COINS = 0;
inline constexpr int SPECIAL_NONE = 0;

// Cell codes. Those below NUM_FLOWER_TYPES are colours.
inline constexpr int FLOWER_TYPE_RED = 0;
inline constexpr int FLOWER_TYPE_YELLOW = 1;
inline constexpr int FLOWER_TYPE_PINK = 2;
inline constexpr int FLOWER_TYPE_WHITE = 3;
inline constexpr int FLOWER_TYPE_PURPLE = 4;
inline constexpr int FLOWER_TYPE_ORANGE = 5;
inline constexpr int FLOWER_TYPE_BLUE = 6;
inline constexpr int NUM_FLOWER_TYPES = 7;
inline constexpr int FLOWER_TYPE_CHAMELEON = 100;
inline constexpr int WAX_PLUG = 150;
inline constexpr int HONEY_CELL = 160;

inline constexpr int TUTORIAL_STAGE_00_INTRO = 0;
inline constexpr int TUTORIAL_STAGE_01_MAP = 1;
inline constexpr int TUTORIAL_STAGE_02_LEVEL = 2;
inline constexpr int TUTORIAL_STAGE_03_LEVEL = 3;
inline constexpr int TUTORIAL_COMPLETED = 4;

constexpr bool isTutorialLevel(int stage) {
    return stage == TUTORIAL_STAGE_02_LEVEL || stage == TUTORIAL_STAGE_03_LEVEL;
}

inline constexpr int PAUSE_DELEGATE_CONTINUE = 0;
inline constexpr int PAUSE_DELEGATE_RESTART = 1;

// Groups of pictures that load and unload together
inline constexpr int AREA_NONE = -1;
inline constexpr int AREA_MAP = 0;
inline constexpr int AREA_GAME = 1;
inline constexpr int AREA_BOARD = 3;

inline constexpr int GIFT_TYPE_COINREQUEST = 0;
inline constexpr int GIFT_TYPE_COINGIFT = 1;
inline constexpr int GIFT_TYPE_HONEYREQUEST = 2;
inline constexpr int GIFT_TYPE_HONEYGIFT = 3;

inline constexpr int INPUT_METHOD_TAP = 0;
inline constexpr int INPUT_METHOD_SWIPE = 1;

// Medals, and the starting flowers to clear per second of bar time to earn them
inline constexpr int PLAYER_PERFORMANCE_BRONZE = 0;
inline constexpr int PLAYER_PERFORMANCE_SILVER = 1;
inline constexpr int PLAYER_PERFORMANCE_GOLD = 2;
inline constexpr double PLAYER_PERFORMANCERANK_SILVER = 0.4;
inline constexpr double PLAYER_PERFORMANCERANK_GOLD = 0.75;

inline constexpr int GRID_NUM_ROWS = 30;
inline constexpr int GRID_NUM_COLUMNS = 13;

inline constexpr int GLOBAL_HONEY_CAPACITY = 300; // the jar
inline constexpr int GAME_HONEY_CAPACITY = 60;    // one level's meter
inline constexpr int HONEY_CONVERSION_RATES = 10; // coins per honey
inline constexpr double PRICE_ADJUSTMENT_ROYALJELLY = 0.9;

// Level ids. The extra quest lies in the middle of them, from DLC_LEVEL_OFFSET up to
// ROYALGARDEN_LEVEL_OFFSET, where the main road goes on.
inline constexpr int NUM_ISLANDS = 15;
inline constexpr int LEVELS_PER_ISLAND = 10;
inline constexpr int NUM_LEVELS = NUM_ISLANDS * LEVELS_PER_ISLAND;
inline constexpr int DLC_LEVEL_OFFSET = 100;
inline constexpr int ROYALGARDEN_LEVEL_OFFSET = 130;
inline constexpr int LEVEL_TYPE_NORMAL = 0;
inline constexpr int LEVEL_TYPE_DLC01 = 1;

constexpr bool isLevelId(int id) {
    return id >= 0 && id < NUM_LEVELS;
}

constexpr int levelType(int id) {
    return id >= DLC_LEVEL_OFFSET && id < ROYALGARDEN_LEVEL_OFFSET ? LEVEL_TYPE_DLC01 : LEVEL_TYPE_NORMAL;
}

// The number that the player sees: 1 to 120 on the main road, 1 to 30 on the extra quest.
constexpr int shownLevelNumber(int id) {
    if (id >= ROYALGARDEN_LEVEL_OFFSET)
        return id + 1 - (ROYALGARDEN_LEVEL_OFFSET - DLC_LEVEL_OFFSET);
    return id >= DLC_LEVEL_OFFSET ? id + 1 - DLC_LEVEL_OFFSET : id + 1;
}

} // namespace zumbary::Constants

// The world: the fifteen islands with their levels, and how they lie on the map. Positions are in
// design units.
#pragma once

#include "catalogue/Codes.h"
#include "catalogue/TextLibrary.h"

#include <array>

namespace zumbary {

struct IslandInfo {
    int number = 0; // 1 to 15
    FixedText name; // its key in the save and on the server
    FixedText title;
    double x = 0;
    double y = 0;
    FixedText theme;  // its picture
    bool dlc = false; // an island of the extra quest
    int honeyTarget = 0;

    // The id of the island's level with this index, 0 to 9.
    constexpr int levelId(int index) const { return (number - 1) * Constants::LEVELS_PER_ISLAND + index; }
};

struct MapStep {
    FixedText name;
    double x = 0;
    double y = 0;
};

namespace Constants {

inline constexpr FixedText ISLAND_COUNTRY = "country";
inline constexpr FixedText ISLAND_ARCTIC = "Arctic";
inline constexpr FixedText ISLAND_JUNGLE = "Jungle";
inline constexpr FixedText ISLAND_FOREST = "Forest";
inline constexpr FixedText ISLAND_DESERT = "Desert";
inline constexpr FixedText ISLAND_SWAMP = "Swamp";
inline constexpr FixedText ISLAND_VOLCANO = "Volcano";
inline constexpr FixedText ISLAND_BEACH = "Beach";
inline constexpr FixedText ISLAND_CASTLE = "Castle";
inline constexpr FixedText ISLAND_CITY = "City";
inline constexpr FixedText ISLAND_DLC1 = "HoneycombSpires01";
inline constexpr FixedText ISLAND_DLC2 = "HoneycombSpires02";
inline constexpr FixedText ISLAND_DLC3 = "HoneycombSpires03";
inline constexpr FixedText ISLAND_HONEY = "HoneyIsland";
inline constexpr FixedText ISLAND_PIRATES = "PirateIsland";

inline constexpr std::array<IslandInfo, 15> ISLAND_DATA{{
    {1, "island1", TextLibrary::ISLAND_TITLE_01, 298, 1911, ISLAND_COUNTRY, false, 60},
    {2, "island2", TextLibrary::ISLAND_TITLE_02, 1522, 707, ISLAND_ARCTIC, false, 88},
    {3, "island3", TextLibrary::ISLAND_TITLE_03, 3249, 533, ISLAND_JUNGLE, false, 110},
    {4, "island4", TextLibrary::ISLAND_TITLE_04, 4564, 1548, ISLAND_FOREST, false, 132},
    {5, "island5", TextLibrary::ISLAND_TITLE_05, 5607, 2711, ISLAND_DESERT, false, 154},
    {6, "island6", TextLibrary::ISLAND_TITLE_06, 6667, 1074, ISLAND_SWAMP, false, 176},
    {7, "island7", TextLibrary::ISLAND_TITLE_07, 8390, 436, ISLAND_VOLCANO, false, 198},
    {8, "island8", TextLibrary::ISLAND_TITLE_08, 9186, 1896, ISLAND_BEACH, false, 220},
    {9, "island9", TextLibrary::ISLAND_TITLE_09, 10743, 820, ISLAND_CASTLE, false, 242},
    {10, "island10", TextLibrary::ISLAND_TITLE_10, 12077, 2083, ISLAND_CITY, false, 264},
    {11, "island11", TextLibrary::ISLAND_TITLE_11, -1699, 1040, ISLAND_DLC1, true, 0},
    {12, "island12", TextLibrary::ISLAND_TITLE_12, -3384, 1548, ISLAND_DLC2, true, 0},
    {13, "island13", TextLibrary::ISLAND_TITLE_13, -2368, 2774, ISLAND_DLC3, true, 0},
    {14, "island14", TextLibrary::ISLAND_TITLE_14, 13082, 3536, ISLAND_HONEY, false, 286},
    {15, "island15", TextLibrary::ISLAND_TITLE_15, 14640, 2460, ISLAND_PIRATES, false, 300},
}};

// Null for a name that is no island's.
constexpr const IslandInfo* findIsland(std::string_view name) {
    for (const IslandInfo& island : ISLAND_DATA)
        if (island.name == name)
            return &island;
    return nullptr;
}

// Null for an id that is no level's.
constexpr const IslandInfo* islandOfLevel(int id) {
    return isLevelId(id) ? &ISLAND_DATA[id / LEVELS_PER_ISLAND] : nullptr;
}

// The next island of the same chain, main road or extra quest; null at the chain's end.
constexpr const IslandInfo* islandAfter(const IslandInfo& island) {
    for (const IslandInfo& next : ISLAND_DATA)
        if (next.number > island.number && next.dlc == island.dlc)
            return &next;
    return nullptr;
}

// From the left of the map to the right.
inline constexpr std::array<FixedText, NUM_ISLANDS> ISLAND_SCROLL_ORDER{
    "island13", "island12", "island11", "island1", "island2",  "island3",  "island4", "island5",
    "island6",  "island7",  "island8",  "island9", "island10", "island14", "island15"};

// The leftmost and the rightmost island, which set the limits of dragging.
inline constexpr std::array<FixedText, 2> MAP_OUTER_ISLANDS{"island12", "island15"};

// The markers of the paths between the islands. Their order does not follow the paths.
inline constexpr std::array<MapStep, 41> MAP_STEP_POSITIONING{{
    {"step1", -1906, 1268},  {"step2", -2198, 1332},  {"step3", -2334, 2504},  {"step4", -2399, 1425},
    {"step5", -2494, 2289},  {"step6", -2646, 2129},  {"step7", 4163, 1076},   {"step8", 4393, 1228},
    {"step9", 4591, 1400},   {"step10", 5362, 2083},  {"step11", 5563, 2265},  {"step12", 5750, 2477},
    {"step13", 6404, 2383},  {"step14", 6509, 2113},  {"step15", 6602, 1848},  {"step16", 6719, 1591},
    {"step17", 7625, 829},   {"step18", 7877, 733},   {"step19", 8155, 697},   {"step20", 9015, 1039},
    {"step21", 9213, 1300},  {"step22", 9383, 1576},  {"step23", 960, 1579},   {"step24", 10063, 1637},
    {"step25", 10370, 1425}, {"step26", 10667, 1223}, {"step27", 1078, 1362},  {"step28", 11498, 1450},
    {"step29", 11751, 1665}, {"step30", 12000, 1913}, {"step31", 1221, 1179},  {"step32", 12911, 2679},
    {"step33", 13110, 2940}, {"step34", 13280, 3216}, {"step35", 13959, 3277}, {"step36", 14267, 3065},
    {"step37", 1447, 1039},  {"step38", 14564, 2863}, {"step39", 2483, 697},   {"step40", 2732, 621},
    {"step41", 3034, 619},
}};

inline constexpr double MAP_ZOOMED_OUT = 0.5;
inline constexpr double MAP_ZOOMED_IN = 1;
inline constexpr double MAP_ZOOM_SPEED = 0.5;   // seconds
inline constexpr double MAP_SCROLL_SPEED = 0.5; // seconds

} // namespace Constants
} // namespace zumbary

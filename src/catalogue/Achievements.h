// The 24 achievements, in the order in which they are listed, and the feats that earn them.
#pragma once

#include "catalogue/Codes.h"
#include "catalogue/Settings.h"
#include "catalogue/TextLibrary.h"

#include <array>

namespace zumbary {

// One row of the achievement table. It is an aggregate filled by position, and name, ref, desc and
// imgRef share a type, so the compiler would not notice if two of them were swapped in a row or if
// these fields changed places here.
struct AchievementInfo {
    FixedText name;
    // The key that findAchievement compares. It must differ from row to row, since the search
    // stops at the first match.
    FixedText ref;
    FixedText desc;
    FixedText imgRef;
    int target = 1;      // the progress that completes it
    // ZumbaryRoot sends this id, not the ref, when it reports progress to the game service.
    FixedText googleRef; // its id in the game service
    // No row sets this, so each achievement keeps the default of 0, which tells it from shop
    // items, clothing and launchers (1 to 3) where catalogue rows are handled alike.
    int ItemType = Constants::ITEMTYPE_ACHIEVEMENT;
};

// The refs are keys of the save and of the server's records.
namespace AchievementRef {
// Because the text is stored, a change of even one letter would cut existing records off from
// their row: findAchievement would return null for the old key. The constant may be renamed
// freely, its text may not.
inline constexpr FixedText Speedy_Bee = "Speedy_Bee";
inline constexpr FixedText Last_Ditch = "Last_Ditch";
inline constexpr FixedText Hot_Shot = "Hot_Shot";
inline constexpr FixedText Veteran = "Veteran";
// The spelling is part of the stored key and has to stay exactly as it is.
inline constexpr FixedText Centurian = "Centurian";
inline constexpr FixedText Super_Scorer = "Super_Scorer";
inline constexpr FixedText Mega_Scorer = "Mega_Scorer";
// Its row has a target of 1. The turning that the feat asks for is set apart from it, in
// ACHIEVEMENT_PIVOTAL_ROTAION.
inline constexpr FixedText Pivotal = "Pivotal";
inline constexpr FixedText All_Swapped_Out = "All_Swapped_Out";
inline constexpr FixedText No_Swaps = "No_Swaps";
inline constexpr FixedText Oozy_Goodness = "Oozy_Goodness";
inline constexpr FixedText Golden_Touch = "Golden_Touch";
inline constexpr FixedText Fort_Knox = "Fort_Knox";
inline constexpr FixedText Empowered = "Empowered";
inline constexpr FixedText Trick_Shot = "Trick_Shot";
inline constexpr FixedText Fancy_Dress = "Fancy_Dress";
inline constexpr FixedText Waxy = "Waxy";
inline constexpr FixedText Upgraded = "Upgraded";
inline constexpr FixedText Palatial = "Palatial";
inline constexpr FixedText Undeterred = "Undeterred";
inline constexpr FixedText Numero_Uno = "Numero_Uno";
inline constexpr FixedText Show_Off = "Show_Off";
inline constexpr FixedText Do_Better = "Do_Better";
inline constexpr FixedText Drop_Out = "Drop_Out";
} // namespace AchievementRef

namespace Constants {

// Row n uses picture n and service id n - 1: Hot_Shot is the third row, with "Achievements_03" and
// ACHIEVEMENT_SERVICE_IDS[2]. A row must move as a whole to keep its id. Five rows have a target
// above 1: Veteran, Centurian, Super_Scorer, Mega_Scorer and Oozy_Goodness. The size is fixed at
// 24, so a surplus row fails to compile, but a missing one compiles and leaves a default row at
// the end.
inline constexpr std::array<AchievementInfo, 24> ACHIEVEMENTS{{
    {TextLibrary::ACHIEVEMENTS_TITLE_01, AchievementRef::Speedy_Bee, TextLibrary::ACHIEVEMENTS_DESCRIPTION_01,
     "Achievements_01", 1, ACHIEVEMENT_SERVICE_IDS[0]},
    {TextLibrary::ACHIEVEMENTS_TITLE_02, AchievementRef::Last_Ditch, TextLibrary::ACHIEVEMENTS_DESCRIPTION_02,
     "Achievements_02", 1, ACHIEVEMENT_SERVICE_IDS[1]},
    {TextLibrary::ACHIEVEMENTS_TITLE_03, AchievementRef::Hot_Shot, TextLibrary::ACHIEVEMENTS_DESCRIPTION_03,
     "Achievements_03", 1, ACHIEVEMENT_SERVICE_IDS[2]},
    {TextLibrary::ACHIEVEMENTS_TITLE_04, AchievementRef::Veteran, TextLibrary::ACHIEVEMENTS_DESCRIPTION_04,
     "Achievements_04", 10000, ACHIEVEMENT_SERVICE_IDS[3]},
    {TextLibrary::ACHIEVEMENTS_TITLE_05, AchievementRef::Centurian, TextLibrary::ACHIEVEMENTS_DESCRIPTION_05,
     "Achievements_05", 100, ACHIEVEMENT_SERVICE_IDS[4]},
    {TextLibrary::ACHIEVEMENTS_TITLE_06, AchievementRef::Super_Scorer, TextLibrary::ACHIEVEMENTS_DESCRIPTION_06,
     "Achievements_06", 10000, ACHIEVEMENT_SERVICE_IDS[5]},
    {TextLibrary::ACHIEVEMENTS_TITLE_07, AchievementRef::Mega_Scorer, TextLibrary::ACHIEVEMENTS_DESCRIPTION_07,
     "Achievements_07", 100000, ACHIEVEMENT_SERVICE_IDS[6]},
    {TextLibrary::ACHIEVEMENTS_TITLE_08, AchievementRef::Pivotal, TextLibrary::ACHIEVEMENTS_DESCRIPTION_08,
     "Achievements_08", 1, ACHIEVEMENT_SERVICE_IDS[7]},
    {TextLibrary::ACHIEVEMENTS_TITLE_09, AchievementRef::All_Swapped_Out, TextLibrary::ACHIEVEMENTS_DESCRIPTION_09,
     "Achievements_09", 1, ACHIEVEMENT_SERVICE_IDS[8]},
    {TextLibrary::ACHIEVEMENTS_TITLE_10, AchievementRef::No_Swaps, TextLibrary::ACHIEVEMENTS_DESCRIPTION_10,
     "Achievements_10", 1, ACHIEVEMENT_SERVICE_IDS[9]},
    {TextLibrary::ACHIEVEMENTS_TITLE_11, AchievementRef::Oozy_Goodness, TextLibrary::ACHIEVEMENTS_DESCRIPTION_11,
     "Achievements_11", 50, ACHIEVEMENT_SERVICE_IDS[10]},
    {TextLibrary::ACHIEVEMENTS_TITLE_12, AchievementRef::Golden_Touch, TextLibrary::ACHIEVEMENTS_DESCRIPTION_12,
     "Achievements_12", 1, ACHIEVEMENT_SERVICE_IDS[11]},
    {TextLibrary::ACHIEVEMENTS_TITLE_13, AchievementRef::Fort_Knox, TextLibrary::ACHIEVEMENTS_DESCRIPTION_13,
     "Achievements_13", 1, ACHIEVEMENT_SERVICE_IDS[12]},
    {TextLibrary::ACHIEVEMENTS_TITLE_14, AchievementRef::Empowered, TextLibrary::ACHIEVEMENTS_DESCRIPTION_14,
     "Achievements_14", 1, ACHIEVEMENT_SERVICE_IDS[13]},
    {TextLibrary::ACHIEVEMENTS_TITLE_15, AchievementRef::Trick_Shot, TextLibrary::ACHIEVEMENTS_DESCRIPTION_15,
     "Achievements_15", 1, ACHIEVEMENT_SERVICE_IDS[14]},
    {TextLibrary::ACHIEVEMENTS_TITLE_16, AchievementRef::Fancy_Dress, TextLibrary::ACHIEVEMENTS_DESCRIPTION_16,
     "Achievements_16", 1, ACHIEVEMENT_SERVICE_IDS[15]},
    {TextLibrary::ACHIEVEMENTS_TITLE_17, AchievementRef::Waxy, TextLibrary::ACHIEVEMENTS_DESCRIPTION_17,
     "Achievements_17", 1, ACHIEVEMENT_SERVICE_IDS[16]},
    {TextLibrary::ACHIEVEMENTS_TITLE_18, AchievementRef::Upgraded, TextLibrary::ACHIEVEMENTS_DESCRIPTION_18,
     "Achievements_18", 1, ACHIEVEMENT_SERVICE_IDS[17]},
    {TextLibrary::ACHIEVEMENTS_TITLE_19, AchievementRef::Palatial, TextLibrary::ACHIEVEMENTS_DESCRIPTION_19,
     "Achievements_19", 1, ACHIEVEMENT_SERVICE_IDS[18]},
    {TextLibrary::ACHIEVEMENTS_TITLE_20, AchievementRef::Undeterred, TextLibrary::ACHIEVEMENTS_DESCRIPTION_20,
     "Achievements_20", 1, ACHIEVEMENT_SERVICE_IDS[19]},
    {TextLibrary::ACHIEVEMENTS_TITLE_21, AchievementRef::Numero_Uno, TextLibrary::ACHIEVEMENTS_DESCRIPTION_21,
     "Achievements_21", 1, ACHIEVEMENT_SERVICE_IDS[20]},
    {TextLibrary::ACHIEVEMENTS_TITLE_22, AchievementRef::Show_Off, TextLibrary::ACHIEVEMENTS_DESCRIPTION_22,
     "Achievements_22", 1, ACHIEVEMENT_SERVICE_IDS[21]},
    {TextLibrary::ACHIEVEMENTS_TITLE_23, AchievementRef::Do_Better, TextLibrary::ACHIEVEMENTS_DESCRIPTION_23,
     "Achievements_23", 1, ACHIEVEMENT_SERVICE_IDS[22]},
    {TextLibrary::ACHIEVEMENTS_TITLE_24, AchievementRef::Drop_Out, TextLibrary::ACHIEVEMENTS_DESCRIPTION_24,
     "Achievements_24", 1, ACHIEVEMENT_SERVICE_IDS[23]},
}};

// Null for a ref that the table does not hold.
constexpr const AchievementInfo* findAchievement(std::string_view ref) {
    // The comparison is by content and exact in case: "Hot_Shot" gives the third row, "hot_shot"
    // gives null. The pointer leads into the constant table, so it stays valid for the whole run
    // and nobody frees it.
    for (const AchievementInfo& achievement : ACHIEVEMENTS)
        if (achievement.ref == ref)
            return &achievement;
    // Refs come from saved progress as well as from code, so callers have to test for this, as
    // awardAchievement does.
    return nullptr;
}

// This and the nine limits below measure the feat itself. The rows of all ten feats have a target
// of 1, so the table counts one completion while the size of the feat is set here. To make a feat
// harder, change its limit and leave the target alone.
inline constexpr int ACHIEVEMENT_SPEEDYBEE_TIME = 10;             // seconds of bar time run
inline constexpr int ACHIEVEMENT_LASTDITCH_TIME = 5;              // whole seconds of bar time left
inline constexpr int ACHIEVEMENT_HOTSHOT_SHOTS = 5;               // shots fired
// There are NUM_POWERUPS = 6 kinds, so a value above 6 could never be reached.
inline constexpr int ACHIEVEMENT_EMPOWERED_USE = 3;               // different power-up kinds
inline constexpr int ACHIEVEMENT_DROPOUT_NUM = 20;                // flowers dropped
inline constexpr int ACHIEVEMENT_UNDETERRED_FAILS = 10;           // failures of the level
inline constexpr int ACHIEVEMENT_DOBETTER_COUNT = 5;              // times a best score was beaten
inline constexpr int ACHIEVEMENT_WAXY_COUNT = 20;                 // shots hitting wax
// Bounces are counted for a single shot, so those of separate shots do not add up.
inline constexpr int ACHIEVEMENT_TRICKSHOT_BOUNCES = 3;           // wall bounces of one shot
// Ten times pi, which is five full turns of 2 * pi each. The value is cut off just below the exact
// product, so five exact turns come out slightly above it.
inline constexpr double ACHIEVEMENT_PIVOTAL_ROTAION = 31.4159265; // radians of launcher turning

} // namespace Constants
} // namespace zumbary

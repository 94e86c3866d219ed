// The records of the player's profile, each with the defaults of a new player. The names of the
// fields are also their keys in the save (docs/save-format.md).
#pragma once

#include "catalogue/Codes.h"
#include "model/server/Query.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zumbary {

// Counts that come from a file or a server are held below this, so that adding two never overflows.
inline constexpr int MAX_COUNT = 999'999'999;

constexpr int boundedCount(std::int64_t count) {
    return static_cast<int>(std::clamp<std::int64_t>(count, -MAX_COUNT, MAX_COUNT));
}

struct PlayerSaveData {
    int iPlayerID = 0; // the game server's account; 0 until it has been created
    int iCurrentSession = 0;
    std::string sFacebookID; // empty while not linked
    int iCoins = 0;
    std::string sPlayerName;
    bool bUsedFacebook = false;
    bool bDLCCustomGearUnlocked = false;
    int iDLC = 0; // reserved
    std::string sLastPlayedIsland;
    int iLastPlayedLevel = 0;
    std::array<int, Constants::NUM_POWERUPS> iPowerUps{};
    std::array<int, Constants::NUM_POWERUPS> iPowerUpSlot{}; // the launcher slot that holds each kind
    std::array<bool, Constants::NUM_UPGRADES> bUpgrades{true, true, true, true, true};
    std::array<bool, Constants::NUM_CUSTOM_GEAR> bCustomGear{true, true, true, true, true, true, true, false};
    std::array<bool, Constants::NUM_CUSTOM_GEAR> bCustomGearActive{};

    // The reward of the extra quest.
    void unlockRoyalty() { bDLCCustomGearUnlocked = bCustomGear[Constants::CUSTOM_GEAR_08] = true; }
};

struct GlobalSaveData {
    int iHoneyCollected = 0; // in the jar
};

struct LeaderboardEntry {
    std::string name;
    int score = 0;

    bool operator==(const LeaderboardEntry&) const = default;
};

// By rank, counted from 0. Ranks may have gaps.
using LeaderboardList = std::map<int, LeaderboardEntry>;

struct LevelSaveData {
    bool bPlayed = false; // has ended at least once, won or lost
    bool bCompleted = false;
    bool bUnlocked = false;
    int iHighScore = 0;
    int iHoneyCollected = 0; // the most of one play
    int iPerformanceRank = Constants::PLAYER_PERFORMANCE_BRONZE;
    std::optional<LeaderboardList> globalLeaderboard; // as last received
    std::optional<LeaderboardList> friendLeaderboard;
    int iTimesScoreBeaten = 0;
    int iTimesFailed = 0;
};

struct IslandSaveData {
    bool bComplete = false;
};

struct AchievementsSaveData {
    std::string sRef;
    bool bComplete = false;
    int iProgress = 0; // may pass the target
    double nPercentageComplete = 0;
};

struct OptionsSaveData {
    bool m_bMusicEnabled = true;
    bool m_bEffectsEnabled = true;
    int inputMethodType = Constants::INPUT_METHOD_TAP;
};

// Each flag says that its tutorial has been shown.
struct TutorialSaveData {
    int m_iActiveTutorialStage = Constants::TUTORIAL_STAGE_00_INTRO;
    bool m_bTutorialHoneyDrop = false;
    bool m_bTutorialSwipeUnderBar = false;
    bool m_bTutorialNewFeatureWaxCell = false;
    bool m_bTutorialNewFeatureHoneyCell = false;
    bool m_bTutorialGildedFlower = false;
    bool m_bTutorialSuperHoneyBomb = false;
    bool m_bTutorialIceBomb = false;
    bool m_bTutorialChameleon = false;
    bool m_bTutorialLaserGuide = false;
};

struct TutorialFlag {
    const char* key;
    bool TutorialSaveData::*shown;
};

// The flags that travel with the account. Swiping under the bar is taught anew on every device.
inline constexpr TutorialFlag ACCOUNT_TUTORIAL_FLAGS[] = {
    {"m_bTutorialHoneyDrop", &TutorialSaveData::m_bTutorialHoneyDrop},
    {"m_bTutorialNewFeatureWaxCell", &TutorialSaveData::m_bTutorialNewFeatureWaxCell},
    {"m_bTutorialNewFeatureHoneyCell", &TutorialSaveData::m_bTutorialNewFeatureHoneyCell},
    {"m_bTutorialGildedFlower", &TutorialSaveData::m_bTutorialGildedFlower},
    {"m_bTutorialSuperHoneyBomb", &TutorialSaveData::m_bTutorialSuperHoneyBomb},
    {"m_bTutorialIceBomb", &TutorialSaveData::m_bTutorialIceBomb},
    {"m_bTutorialChameleon", &TutorialSaveData::m_bTutorialChameleon},
    {"m_bTutorialLaserGuide", &TutorialSaveData::m_bTutorialLaserGuide},
};

// The level ids at which a friend stands.
struct FriendProgress {
    int level = 0;
    int dlcLevel = 0; // 0 when the friend has not begun the extra quest
};

inline constexpr int INITIAL_MESSAGE_VALUE = 2;

// Everything that the save holds.
struct SaveData {
    std::string m_sCurrentActiveIsland; // the island that the map is focused on; empty for none
    bool m_bIslandCompleteCeremony = false;
    PlayerSaveData m_PlayerSaveData;
    GlobalSaveData m_GlobalSaveData;
    std::map<std::string, AchievementsSaveData> m_AchievementsSaveData;
    std::map<int, LevelSaveData> m_LevelSaveData;
    std::map<std::string, IslandSaveData> m_IslandSaveData;
    OptionsSaveData m_OptionsSaveData;
    TutorialSaveData m_TutorialSaveData;
    std::vector<Query> paServerQueries;                     // oldest first
    std::map<std::string, FriendProgress> paFriendProgress; // by social id
    int lastMessageReceived = INITIAL_MESSAGE_VALUE;        // the id of the last server message shown
    bool bDisplayedWelcome = false;
    int dailyLoginValue = 0; // the day number of the last daily reward
    int piSuccessiveDailyLogins = 0;
    double firstTimeLogin = 0; // milliseconds since the Unix epoch
};

} // namespace zumbary

// The player's profile: everything the game remembers, and the rules by which it changes. The getters
// hand out the live records, which stay valid from the load to the end of the run; a record of a level,
// island or achievement is created when it is first asked for. Whoever changes a field directly calls
// `SaveGameData` afterwards.
#pragma once

#include "engine/Instance.h"
#include "model/Json.h"
#include "model/profile/GiftDetails.h"
#include "model/profile/SaveData.h"
#include "model/profile/SaveThrottle.h"

#include <memory>

namespace zumbary {

class DisplayObject;
class ObjectStore;

class ZumbaryPlayer final : public Instance<ZumbaryPlayer>, private SaveData {
public:
    static constexpr FixedText SHARED_OBJECT_NAME = "ZumbaryKerfleShared";

    ZumbaryPlayer();
    ~ZumbaryPlayer();
    static ZumbaryPlayer& RetInstance() { return get(); }

    // Reads the save, or begins a new profile, and queues the start-up queries. Only once in a run.
    void LoadGameData();
    bool bLoadingComplete() const { return m_bLoadingComplete; }
    // Begins a write at once, or merges the request into one at most 2 s away. Before the load, all
    // three do nothing.
    void SaveGameData();
    // Begins a write at once, however recent the last one is.
    void saveInBackground();
    // Returns when it is written: for when the app is deactivated and may never come back.
    void saveNow();

    PlayerSaveData& GetPlayerSaveData() { return m_PlayerSaveData; }
    GlobalSaveData& GetGlobalSaveData() { return m_GlobalSaveData; }
    OptionsSaveData& GetOptionsSaveData() { return m_OptionsSaveData; }
    TutorialSaveData& GetTutorialSaveData() { return m_TutorialSaveData; }
    LevelSaveData& GetLevelSaveData(int level) { return m_LevelSaveData[level]; }
    IslandSaveData& GetIslandSaveData(std::string_view island) { return m_IslandSaveData[std::string(island)]; }
    AchievementsSaveData& GetAchievementsSaveData(std::string_view ref);

    using SaveData::bDisplayedWelcome;
    using SaveData::dailyLoginValue;
    using SaveData::firstTimeLogin;
    using SaveData::lastMessageReceived;

    // The results of the level just played, which are not saved
    int iTotalLevelScore = 0;
    int iTotalLevelHoney = 0;
    int iLevelPerformanceRank = Constants::PLAYER_PERFORMANCE_BRONZE;
    bool bLevelSuccess = false;
    void InitLevelData();

    // What a win has changed, for the results to show.
    struct Winnings {
        bool takesHoney = false; // The island was still collecting it.
        int honeyBefore = 0;
        bool newBest = false;
    };
    // Stores a won level's honey and best score, and completes its island if they allow. Asked again before
    // the next level, it only gives the same answer.
    Winnings storeWinnings(int levelId);

    int iPowerUpSlotSelected = 0; // the launcher slot for which the power-up shop was opened

    // The account
    const std::vector<Query>& getServerQueries() const { return paServerQueries; }
    void setServerQueries(std::vector<Query> queries);
    void setAccountID(int id);
    void setSession(int session) { m_PlayerSaveData.iCurrentSession = session; }
    // An empty id unlinks the profile.
    void setFacebookID(std::string id);
    void setPlayerName(std::string name) { m_PlayerSaveData.sPlayerName = std::move(name); }
    bool isLinked() const { return !m_PlayerSaveData.sFacebookID.empty(); }
    // Queues the server's copy of the progress, for a linked player only.
    void sendOverallProgress(bool forcePush = false);

    // Achievements. A target, if given, gets EVENT_ACHIEVEMENT_AWARDED with a copy of the record at
    // every step until the achievement is complete.
    void SetAchievementProgress(DisplayObject* target, std::string_view ref, int increment);
    int GetNumAchievementsComplete();
    int GetAchievementPercentageComplete(std::string_view ref);

    // Levels. An index counts an island's levels from 0; one past the last is allowed and names none.
    bool isLevelUnlocked(std::string_view island, int index);
    int GetLevelRanking(std::string_view island, int index);
    void UnlockLevel(std::string_view island, int index);
    // The last id of the unbroken run of unlocked levels of a LEVEL_TYPE_.
    int getLatestLevel(int levelType);
    int GetGlobalHighScore();

    // Islands
    bool isIslandUnlocked(std::string_view island) { return isLevelUnlocked(island, 0); }
    // Completes the island, and raises its ceremony, if its levels are won and its honey is in the jar.
    bool CheckIslandComplete(std::string_view island);
    // The island being worked through on the main road, and its number; empty and 0 when all are complete.
    std::string GetActiveProgressionIsland();
    int progressionIslandNumber();
    // The honey that it asks for; 0 without one.
    int progressionHoneyTarget();
    std::string GetActiveIsland() const { return m_sCurrentActiveIsland; }
    void SetActiveIsland(std::string_view island);
    void SetIslandByLevel(int level);
    bool GetIslandCompleteCeremony() const { return m_bIslandCompleteCeremony; }
    void SetIslandCompleteCeremony(bool pending);
    bool GetIslandLockedCeremony() const { return m_bIslandLockedCeremony; }
    void SetIslandLockedCeremony(bool pending) { m_bIslandLockedCeremony = pending; }
    std::string GetFirstDLCIsland() const;
    bool CheckDLCIslandsCompleted();

    // Honey and coins
    int GetGlobalHoney() const { return m_GlobalSaveData.iHoneyCollected; }
    void AddToGlobalHoney(int honey);
    void ResetGlobalHoney();
    void DoHoneyCoinConversion();
    int GetCoins() const { return m_PlayerSaveData.iCoins; }
    // Returns the new balance. Whoever spends checks the balance first.
    int UpdateCoins(int change);
    // What the player pays for a list price.
    int convertCost(int cost) const;
    bool canAfford(int cost) const { return GetCoins() >= convertCost(cost); }

    // The tutorial
    int tutorialStage() const { return m_TutorialSaveData.m_iActiveTutorialStage; }
    bool GetTutorialCompleted() const;
    void NextTutorialStage();

    // Gifts. They are taken by value, so that an entry of the current list may be passed.
    void addGifts(const Json& serverList);
    const std::vector<GiftDetails>& getCurrentGifts() const { return paCurrentGifts; }
    // Accepts every gift of the list that equals this one.
    void acceptGift(GiftDetails gift);
    void removeGift(GiftDetails gift);
    void acceptAllGifts();

    // Friends on the map
    void addFriendProgress(const std::string& friendID, int level, int dlcLevel);
    // The social ids of the friends who stand at this level.
    std::vector<std::string> getFriendForIsland(int level) const;

    // The daily streak, by DailyCheck's day numbers
    int getNextDailyValue(int day) const;
    int updateDailyCheck(int day);
    int getSuccessiveLogins() const { return piSuccessiveDailyLogins; }

private:
    // False when there is no player to return to.
    bool readSave();
    ObjectStore& filledStore();
    void beginNewProfile();
    void resumeProfile();
    LevelSaveData* findLevel(std::string_view island, int index);
    // Coin requests are only noted: their senders are added to `askingForCoins`.
    void applyGift(const GiftDetails& gift, std::vector<std::string>& askingForCoins);
    void giveCoinsTo(const std::vector<std::string>& friends);

    std::unique_ptr<ObjectStore> m_store;
    SaveThrottle m_throttle{[this] { saveInBackground(); }};
    bool m_bLoadingComplete = false;
    bool m_bIslandLockedCeremony = false;
    std::optional<Winnings> m_winnings;
    std::vector<GiftDetails> paCurrentGifts;
};

} // namespace zumbary

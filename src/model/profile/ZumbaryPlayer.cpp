// Loading and saving the profile, and its account.
#include "model/profile/ZumbaryPlayer.h"

#include "catalogue/Settings.h"
#include "engine/io/ObjectStore.h"
#include "model/ThePlatform.h"
#include "model/profile/ProgressReport.h"
#include "model/profile/SaveFormat.h"
#include "model/server/ServerQuery.h"
#include "model/services/ZumbaryFlurry.h"

#include <nlohmann/json.hpp>

namespace zumbary {
namespace {

constexpr int STARTING_COINS = 1200;

} // namespace

ZumbaryPlayer::ZumbaryPlayer() = default;

ZumbaryPlayer::~ZumbaryPlayer() = default;

// A second call changes nothing, because the first one leaves m_bLoadingComplete set.
void ZumbaryPlayer::LoadGameData() {
    if (m_bLoadingComplete)
        return;
    if (readSave())
        resumeProfile();
    else
        beginNewProfile();
    // Only now may anything be written, so that no save holds half of a first start.
    m_bLoadingComplete = true;
    // The flag is up by now, so this request gets past the check in SaveGameData, which ignored
    // those made during the load.
    SaveGameData();
    ServerQuery::attemptConnection();
}

bool ZumbaryPlayer::readSave() {
    m_store = std::make_unique<ObjectStore>(thePlatform(), SHARED_OBJECT_NAME, SaveFormat::isIntact);
    if (Constants::CLEAR_DATA || !SaveFormat::isCurrentVersion(m_store->data()))
        m_store->setAside();
    const auto log = [](const std::string& line) { thePlatform().log(line); };
    // Only the SaveData base is replaced; the store, the throttle and the level results stay as
    // they are. A save that cannot be read as a whole yields the defaults, not a half-filled
    // profile.
    static_cast<SaveData&>(*this) = SaveFormat::read(m_store->data(), log).value_or(SaveData());
    return SaveFormat::holdsPlayer(m_store->data());
}

void ZumbaryPlayer::beginNewProfile() {
    firstTimeLogin = static_cast<double>(thePlatform().clock().epochMs());
    GetLevelSaveData(0).bUnlocked = true;
    m_PlayerSaveData.iCoins = STARTING_COINS;
    ServerQuery::sendCreateAccount();
    ServerQuery::sendCurrencyEarned(STARTING_COINS);
}

void ZumbaryPlayer::resumeProfile() {
    // 1 is a millisecond after the epoch, so the profile counts as very old. Being nonzero, it is
    // not replaced again at later loads.
    if (firstTimeLogin == 0)
        firstTimeLogin = 1; // long ago
    ServerQuery::sendCheckStatus(m_PlayerSaveData.iPlayerID, m_PlayerSaveData.iCurrentSession);
    ZumbaryFlurry::setUser(std::to_string(m_PlayerSaveData.iPlayerID));
    if (isLinked())
        ServerQuery::sendGetFriendProgress();
}

void ZumbaryPlayer::SaveGameData() {
    if (m_bLoadingComplete)
        m_throttle.request();
}

// The throttle's callback ends here, so a merged write carries the fields as they are when it
// starts, not as they were when it was requested.
void ZumbaryPlayer::saveInBackground() {
    if (m_bLoadingComplete)
        filledStore().flushInBackground();
}

void ZumbaryPlayer::saveNow() {
    if (m_bLoadingComplete)
        filledStore().flush();
}

// The store logs a failed flush. Every save writes everything, so the next one makes it good.
ObjectStore& ZumbaryPlayer::filledStore() {
    m_store->data() = SaveFormat::write(*this);
    return *m_store;
}

void ZumbaryPlayer::InitLevelData() {
    iTotalLevelScore = 0;
    iTotalLevelHoney = 0;
    iLevelPerformanceRank = Constants::PLAYER_PERFORMANCE_BRONZE;
    bLevelSuccess = false;
    // Without this, storeWinnings would answer for the next level with the winnings of the last
    // one and store nothing.
    m_winnings.reset();
}

void ZumbaryPlayer::setServerQueries(std::vector<Query> queries) {
    paServerQueries = std::move(queries);
    SaveGameData();
}

void ZumbaryPlayer::setAccountID(int id) {
    // This needs the old id, so it comes before the new one is stored. An id of 0 means that there
    // was no account to swap from.
    if (m_PlayerSaveData.iPlayerID != 0)
        ZumbaryFlurry::swapUser(m_PlayerSaveData.iPlayerID, id);
    m_PlayerSaveData.iPlayerID = id;
    ZumbaryFlurry::setUser(std::to_string(id));
    sendOverallProgress();
}

void ZumbaryPlayer::setFacebookID(std::string id) {
    // The id goes in first, because sendOverallProgress sends nothing for a profile that is not
    // linked.
    m_PlayerSaveData.sFacebookID = std::move(id);
    m_PlayerSaveData.bUsedFacebook = true;
    ZumbaryFlurry::facebookConnected(m_PlayerSaveData.sFacebookID);
    sendOverallProgress();
    SaveGameData();
}

void ZumbaryPlayer::sendOverallProgress(bool forcePush) {
    if (isLinked())
        ServerQuery::sendOverallProgress(writeProgressReport(*this), forcePush);
}

} // namespace zumbary

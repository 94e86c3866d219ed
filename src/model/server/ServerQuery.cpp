/*
 * Turns events of the game into queries and merges them into the queue saved with the profile; the
 * pump sends them later and reports through the state that both share. The send methods name the
 * fields as the table of kinds expects, and addServerQuery applies the kind's own merging rule.
 * Methods whose outcome is polled reset the state before queueing, so that an earlier outcome is
 * not taken for the new one. Without DEPLOY_LIVE nothing is queued and the pump gets no address.
 */
#include "model/server/ServerQuery.h"

#include "catalogue/Settings.h"
#include "model/profile/ZumbaryPlayer.h"
#include "model/server/QueryPump.h"

namespace zumbary {
namespace {

constexpr double FLUSH_DELAY = 0.3;
constexpr int COINS_PER_GIFT = 50;

using std::to_string;

ZumbaryPlayer& player() {
    return ZumbaryPlayer::RetInstance();
}
int accountID() {
    return player().GetPlayerSaveData().iPlayerID;
}

// A receipt names the player, the friend and the type, so coins and honey from one friend have
// different receipts, while two coin gifts from that friend have equal ones.
GiftReceipt receiptFor(const GiftDetails& gift) {
    return {player().GetPlayerSaveData().sFacebookID, gift.friendID,
            gift.isHoney() ? SERVER_GIFT_HONEY : SERVER_GIFT_COINS};
}

} // namespace

// The pump keeps a reference to m_state and writes to it, so the state must outlive the pump's
// work. An empty address makes attemptConnection return at once.
ServerQuery::ServerQuery(std::string gatewayAddress)
    : m_pump(std::make_unique<QueryPump>(Constants::DEPLOY_LIVE ? std::move(gatewayAddress) : "", m_state)) {}

// Defined here, where QueryPump is a complete type, as deleting the pump through its pointer
// requires.
ServerQuery::~ServerQuery() = default;

void ServerQuery::initialise() {
    get().m_pump->watchGateway();
}

void ServerQuery::attemptConnection() {
    get().m_pump->attemptConnection();
}

void ServerQuery::sendLatestQueries() {
    get().m_pump->flush();
}

void ServerQuery::beginLinkAttempt() {
    state().linkGivenUp = false;
    state().detailsRetrieved = false;
    state().facebookLinkState = STATE_FACEBOOK_LINK_WAITING;
    state().stateYesNoStatus = STATE_YESNO_WAITING;
}

// Includes a query whose call is under way, since it stays queued until its answer.
bool ServerQuery::isQueued(std::string_view kind) {
    return std::ranges::any_of(player().getServerQueries(),
                               [kind](const Query& queued) { return queued.query == kind; });
}

bool ServerQuery::isReceiptQueued(const GiftDetails& gift) {
    return std::ranges::any_of(player().getServerQueries(), [receipt = receiptFor(gift)](const Query& queued) {
        return queued.query == QUERY_TYPE_GIFTACCEPT &&
               std::ranges::count(std::get<std::vector<GiftReceipt>>(queued.fields.at("gifts")), receipt) > 0;
    });
}

// A kind that flushes asks for it even if merging leaves the queue unchanged. Merging works on a
// copy, which is stored when the policy reports a change.
void ServerQuery::addServerQuery(const Query& query) {
    if (!Constants::DEPLOY_LIVE)
        return;
    const QueryKind& kind = *findQueryKind(query.query);
    if (kind.flushes)
        flushSoon();
    std::vector<Query> queue = player().getServerQueries();
    if (kind.merge(queue, query))
        player().setServerQueries(std::move(queue));
}

// The delay lets the query that asks for the flush, and others added meanwhile, reach the queue
// before sending starts.
void ServerQuery::flushSoon() {
    delayedCall(get(), FLUSH_DELAY, sendLatestQueries);
}

void ServerQuery::sendCreateAccount() {
    addServerQuery({QUERY_TYPE_CREATEACCOUNT});
}

void ServerQuery::sendCheckStatus(int accountID, int session) {
    addServerQuery({QUERY_TYPE_CHECKSTATUS, {{"uid", to_string(accountID)}, {"session", to_string(session)}}});
}

void ServerQuery::sendLinkFacebook(const std::string& socialID, const std::string& name) {
    state().facebookLinkState = STATE_FACEBOOK_LINK_WAITING;
    addServerQuery({QUERY_TYPE_LINKFACEBOOK, {{"fbid", socialID}, {"name", name}}});
}

void ServerQuery::sendRetrieveAccount() {
    state().retrievedAccountDetails.reset();
    addServerQuery({QUERY_TYPE_RETRIEVEACCOUNT, {{"uid", accountID()}}});
}

void ServerQuery::sendRetrieveExistingAccount() {
    // The link flow polls both of these, and must not find what an earlier retrieval left.
    state().retrievedAccountDetails.reset();
    state().detailsRetrieved = false;
    // The same id means that there is no other account to change to, so a plain retrieval is
    // enough. That kind does not flush by itself, hence the explicit call.
    if (state().retrieveAccountID == to_string(accountID())) {
        sendRetrieveAccount();
        flushSoon();
    } else {
        addServerQuery({QUERY_TYPE_RETRIEVEEXISTING, {{"newid", state().retrieveAccountID}, {"oldid", accountID()}}});
    }
}

// The newest amount replaces a queued one and is not added to it: 30 and then 45 leave 45, not 75.
void ServerQuery::sendCurrencyEarned(int coins) {
    addServerQuery({QUERY_TYPE_CURRENCYEARNED, {{"currency", to_string(coins)}}});
}

void ServerQuery::sendUpdateHoney(int honey) {
    addServerQuery({QUERY_TYPE_UPDATEHONEY, {{"honey", to_string(honey)}}});
}

void ServerQuery::sendUpdateProgress(int level) {
    addServerQuery({QUERY_TYPE_UPDATEPROGRESS, {{"level", to_string(level)}}});
}

void ServerQuery::sendUpdateDLCProgress(int level) {
    addServerQuery({QUERY_TYPE_UPDATEDLCPROGRESS, {{"level", to_string(level)}}});
}

// Kept per level: 1200 and then 1500 for level 3 leave one query with 1500, beside any for level
// 4.
void ServerQuery::sendUpdateLevelScore(int level, int score) {
    addServerQuery({QUERY_TYPE_UPDATELEVELSCORE, {{"level", to_string(level)}, {"score", to_string(score)}}});
}

void ServerQuery::sendAchievementSuccess(const std::string& ref) {
    addServerQuery({QUERY_TYPE_ACHIEVEMENTSUCCESS, {{"achievement", ref}}});
}

void ServerQuery::sendOverallProgress(const std::string& report, bool forcePush) {
    addServerQuery({QUERY_TYPE_SAVEOVERALLPROGRESS, {{"progress", report}}});
    // This kind waits for the next flush by itself, so an urgent report has to ask for one.
    if (forcePush)
        flushSoon();
}

// A second query for a level already queued is dropped, but the state is reset all the same.
void ServerQuery::sendGetLeaderboards(int level) {
    state().retrievingLeaderboardLevel = level;
    state().leaderboardSuccess = false;
    addServerQuery({QUERY_TYPE_GETLEADERBOARDS, {{"level", to_string(level)}}});
}

void ServerQuery::sendFacebookFriendList(const std::string& friends) {
    addServerQuery({QUERY_TYPE_UPDATEFACEBOOKFRIENDS, {{"friends", friends}}});
}

void ServerQuery::sendGetFriendProgress() {
    addServerQuery({QUERY_TYPE_FRIENDPROGRESS});
}

void ServerQuery::addGiftRequest(const std::string& socialID, const std::string& name, const Friends& friends, int type,
                                 int amount) {
    addServerQuery({QUERY_TYPE_GIFTREQUEST,
                    {{"fbid", socialID}, {"name", name}, {"type", type}, {"amount", amount}, {"friends", friends}}});
}

void ServerQuery::sendFriendCoinRequest(const std::string& socialID, const std::string& name, const Friends& friends) {
    addGiftRequest(socialID, name, friends, SERVER_GIFT_COINS, -COINS_PER_GIFT);
}

void ServerQuery::sendFriendCoinGift(const std::string& socialID, const std::string& name, const Friends& friends) {
    addGiftRequest(socialID, name, friends, SERVER_GIFT_COINS, COINS_PER_GIFT);
}

// For honey the amount is an island number: a request made at island 3 carries -3, and a gift for
// island 3 carries 3.
void ServerQuery::sendFriendHoneyRequest(const std::string& socialID, const std::string& name, const Friends& friends) {
    addGiftRequest(socialID, name, friends, SERVER_GIFT_HONEY, -player().progressionIslandNumber());
}

void ServerQuery::sendFriendHoneyGift(const std::string& socialID, const std::string& name, const Friends& friends,
                                      int island) {
    addGiftRequest(socialID, name, friends, SERVER_GIFT_HONEY, island);
}

void ServerQuery::sendGetUserGifts(const std::string& socialID) {
    addServerQuery({QUERY_TYPE_GIFTRETRIEVE, {{"fbid", socialID}}});
}

// One query carries the receipts for the whole list; an empty list still queues one.
void ServerQuery::sendFriendGiftAccept(const std::vector<GiftDetails>& gifts) {
    std::vector<GiftReceipt> receipts;
    receipts.reserve(gifts.size());
    for (const GiftDetails& gift : gifts)
        receipts.push_back(receiptFor(gift));
    addServerQuery({QUERY_TYPE_GIFTACCEPT, {{"gifts", receipts}}});
}

void ServerQuery::log(const std::string& text) {
    if (!Constants::DEPLOY_VORN)
        errorLog(text);
}

// Not silenced by DEPLOY_VORN as log is, but the pump drops the text until it has connected.
void ServerQuery::errorLog(const std::string& text) {
    get().m_pump->log(text);
}

} // namespace zumbary

// The game's side of the game server. Each `send` adds a query to the queue in the profile, where it
// survives being offline and restarts; the queue is sent in order whenever the server can be reached.
// Answers change the profile, or the `state()` that the screens and dialogs poll.
#pragma once

#include "engine/Instance.h"
#include "engine/Owner.h"
#include "model/profile/GiftDetails.h"
#include "model/server/Query.h"

#include <memory>
#include <optional>

namespace zumbary {

class QueryPump;

class ServerQuery final : public Instance<ServerQuery>, private Owner {
public:
    static constexpr int STATE_FACEBOOK_LINK_WAITING = 0;
    static constexpr int STATE_FACEBOOK_LINK_SUCCESS = 1;
    static constexpr int STATE_FACEBOOK_LINK_ALREADYEXISTS = 2;
    static constexpr int STATE_FACEBOOK_LINK_FAILURE = 3;

    static constexpr int STATE_YESNO_WAITING = 0;
    static constexpr int STATE_YESNO_CONFIRM = 1;
    static constexpr int STATE_YESNO_CANCEL = 2;

    struct State {
        bool queriesInProcess = false; // for a second after connecting and after each flush
        int facebookLinkState = STATE_FACEBOOK_LINK_WAITING;
        bool linkGivenUp = false; // The player has been told that it failed. An answer may still come.
        int stateYesNoStatus = STATE_YESNO_WAITING; // the answer to whichever question is on screen
        std::string retrieveAccountID;              // the account that owns the player's social id already
        bool detailsRetrieved = false;              // a retrieval has been answered
        // The server's copy of the progress, once merged. Any value, also an empty one, has the screen
        // rebuilt when the open dialog closes, unless a level is under way.
        std::optional<std::string> retrievedAccountDetails;
        int retrievingLeaderboardLevel = -1;
        bool leaderboardSuccess = false; // that level's record holds the lists asked for
    };

    // With an empty address the game is offline for good, and opens no connection.
    explicit ServerQuery(std::string gatewayAddress);
    ~ServerQuery();

    static State& state() { return get().m_state; }

    // Starts watching whether the gateway can be reached.
    static void initialise();
    // Connects and starts sending as soon as it can.
    static void attemptConnection();
    // A flush: sends what is queued.
    static void sendLatestQueries();

    // Forgets how the last link attempt, its question and its retrieval ended. Call it before anyone polls a new one.
    static void beginLinkAttempt();
    static bool isQueued(std::string_view kind);
    // The player has dealt with this gift, but the server has yet to hear of it.
    static bool isReceiptQueued(const GiftDetails& gift);

    static void sendCreateAccount();
    static void sendCheckStatus(int accountID, int session);
    static void sendLinkFacebook(const std::string& socialID, const std::string& name);
    static void sendRetrieveAccount();
    static void sendRetrieveExistingAccount();

    static void sendCurrencyEarned(int coins);
    static void sendUpdateHoney(int honey);
    static void sendUpdateProgress(int level);
    static void sendUpdateDLCProgress(int level);
    static void sendUpdateLevelScore(int level, int score);
    static void sendAchievementSuccess(const std::string& ref);
    static void sendOverallProgress(const std::string& report, bool forcePush = false);
    static void sendGetLeaderboards(int level);

    // Every friend's social id, each after one blank.
    static void sendFacebookFriendList(const std::string& friends);
    static void sendGetFriendProgress();

    using Friends = std::vector<std::string>;
    static void sendFriendCoinRequest(const std::string& socialID, const std::string& name, const Friends& friends);
    static void sendFriendCoinGift(const std::string& socialID, const std::string& name, const Friends& friends);
    static void sendFriendHoneyRequest(const std::string& socialID, const std::string& name, const Friends& friends);
    static void sendFriendHoneyGift(const std::string& socialID, const std::string& name, const Friends& friends,
                                    int island);
    static void sendGetUserGifts(const std::string& socialID);
    static void sendFriendGiftAccept(const std::vector<GiftDetails>& gifts);

    // Lines for the server's log, beside the queue. `log` sends only from builds for the test server.
    static void log(const std::string& text);
    static void errorLog(const std::string& text);

private:
    static void addServerQuery(const Query& query);
    static void addGiftRequest(const std::string& socialID, const std::string& name, const Friends& friends, int type,
                               int amount);
    static void flushSoon();

    State m_state;
    std::unique_ptr<QueryPump> m_pump;
};

} // namespace zumbary

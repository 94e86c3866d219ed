// A request to the game server as it waits in the queue, and the table of its eighteen kinds. Queries
// are saved with the profile, so the names of the kinds and of their fields are part of the save format.
#pragma once

#include "catalogue/FixedText.h"

#include <array>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace zumbary {

class ZumbaryServer;
struct Responder;

inline constexpr FixedText QUERY_TYPE_CREATEACCOUNT = "createAccount";
inline constexpr FixedText QUERY_TYPE_RETRIEVEACCOUNT = "retrieveAccount";
inline constexpr FixedText QUERY_TYPE_RETRIEVEEXISTING = "retrieveExisting";
inline constexpr FixedText QUERY_TYPE_LINKFACEBOOK = "linkFacebook";
inline constexpr FixedText QUERY_TYPE_CHECKSTATUS = "checkStatus";
inline constexpr FixedText QUERY_TYPE_CURRENCYEARNED = "currencyEarned";
inline constexpr FixedText QUERY_TYPE_UPDATEPROGRESS = "updateProgress";
inline constexpr FixedText QUERY_TYPE_UPDATEDLCPROGRESS = "updateDLCProgress";
inline constexpr FixedText QUERY_TYPE_SAVEOVERALLPROGRESS = "saveOverallProgress";
inline constexpr FixedText QUERY_TYPE_UPDATEHONEY = "updateHoney";
inline constexpr FixedText QUERY_TYPE_UPDATEFACEBOOKFRIENDS = "updateFacebookFriends";
inline constexpr FixedText QUERY_TYPE_UPDATELEVELSCORE = "updateLevelScore";
inline constexpr FixedText QUERY_TYPE_GETLEADERBOARDS = "getLeaderboards";
inline constexpr FixedText QUERY_TYPE_ACHIEVEMENTSUCCESS = "achievementSuccess";
inline constexpr FixedText QUERY_TYPE_GIFTREQUEST = "giftRequest";
inline constexpr FixedText QUERY_TYPE_GIFTRETRIEVE = "giftRetrieve";
inline constexpr FixedText QUERY_TYPE_GIFTACCEPT = "giftAccept";
inline constexpr FixedText QUERY_TYPE_FRIENDPROGRESS = "friendProgress";

// The server's two kinds of gift. The sign of the amount tells a gift from a request for one.
inline constexpr int SERVER_GIFT_COINS = 0;
inline constexpr int SERVER_GIFT_HONEY = 1;

// Tells the server that `user` has dealt with what the friend `fbid` sent.
struct GiftReceipt {
    std::string user;
    std::string fbid;
    int type = SERVER_GIFT_COINS;

    bool operator==(const GiftReceipt&) const = default;
};

struct Query {
    using Value = std::variant<std::string, int, std::vector<std::string>, std::vector<GiftReceipt>>;

    std::string query; // the kind
    std::map<std::string, Value, std::less<>> fields;

    bool operator==(const Query&) const = default;
};

struct QueryKind {
    // Merges a new query into a queue, which may hold one of its kind. False when that left the queue as it was.
    using Policy = bool (*)(std::vector<Query>& queue, const Query& query);
    using Call = void (*)(ZumbaryServer& server, Responder receiver, const std::vector<std::string>& arguments);
    enum class Answer { Generic, Create, Retrieve, Status, Link, Leaderboard, Gifts, FriendProgress };

    // An argument of the remote method: a field of the query, or a value of the profile at the time of sending
    struct Argument {
        enum class Source { None, Text, Integer, TextList, Receipts, AccountId, LastMessageId };

        Source source = Source::None;
        FixedText field;
    };

    FixedText name;
    Policy merge;
    bool flushes; // asks to be sent soon, rather than at the next flush
    Call call;
    std::array<Argument, 6> arguments;
    Answer answer = Answer::Generic;
};

// Null for a name that is no kind's.
const QueryKind* findQueryKind(std::string_view name);

} // namespace zumbary

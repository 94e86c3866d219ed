/*
 * Turns the text of a server's answer into changes to the profile and a verdict on the query that
 * asked for it. readAnswer parses the text, finds the reader for the query's kind in a table, logs
 * what failed and hands the reader the parsed parts. The reader checks the fields it needs, passes
 * the values on to the player, the server state or the message manager, and returns the verdict.
 * The parts are references into the parsed text, so they are good only until readAnswer returns.
 */
#include "model/server/Answers.h"

#include "catalogue/RunState.h"
#include "model/profile/ProgressReport.h"
#include "model/profile/ZumbaryPlayer.h"
#include "model/server/ServerQuery.h"
#include "model/server/ZumbaryMessageManager.h"

#include <nlohmann/json.hpp>

namespace zumbary {
namespace {

// Leaderboards are saved for every level, so their length is not left to the server.
constexpr std::size_t MAX_LEADERBOARD_ENTRIES = 100;
constexpr std::size_t MAX_NAME_BYTES = 96;
// Limits the message field of a status answer and also how much of an answer goes into the log.
constexpr std::size_t MAX_MESSAGE_BYTES = 2048;

struct Answer {
    bool succeeded;
    std::string outcome; // names a special kind of success
    const Json& error;
    const Json& detail;
    const std::string& text; // as it came
};

void logAnswer(FixedText heading, const std::string& text) {
    ServerQuery::log(heading + text.substr(0, MAX_MESSAGE_BYTES));
}

ZumbaryPlayer& player() {
    return ZumbaryPlayer::RetInstance();
}

Verdict onGenericSuccess(const Answer& answer) {
    if (answer.succeeded)
        return Verdict::Done;
    // Without an error text, a refusal cannot be told from a duplicate, so the answer counts as
    // unreadable rather than refused.
    if (!answer.error.is_string()) {
        logAnswer("onGenericSuccess:Catch>", answer.text);
        return Verdict::Unreadable;
    }
    // The server has this already, from a call whose answer was lost.
    const bool duplicate = answer.error.get_ref<const std::string&>().find("Duplicate entry") != std::string::npos;
    // The words may stand anywhere in the error: "Duplicate entry '7' for key 1" is Done, while an
    // error without them is Refused.
    return duplicate ? Verdict::Done : Verdict::Refused;
}

Verdict onCreateSuccess(const Answer& answer) {
    const int id = asInt(member(answer.detail, "uid")).value_or(0);
    const std::optional<int> session = asInt(member(answer.detail, "session"));
    // An id of 0 stands for no account in the profile, so only a positive one is accepted, and
    // only together with a session.
    if (!answer.succeeded || id <= 0 || !session)
        return Verdict::Refused;
    // setAccountID may queue a progress report, so the session that belongs to the new id is
    // stored before it.
    player().setSession(*session);
    player().setAccountID(id);
    return Verdict::Done;
}

Verdict updateAccountDetails(const Json& detail) {
    const Json& text = member(detail, "progress");
    // The progress is JSON held as a string inside the answer's JSON, so it has to be parsed a
    // second time.
    const std::optional<Json> report = text.is_string() ? parseJson(text.get_ref<const std::string&>()) : std::nullopt;
    if (!report || !report->is_object()) {
        ServerQuery::log("Could not parse: " + std::to_string(player().GetPlayerSaveData().iPlayerID));
        logAnswer("Progress: ", jsonText(text));
        // Details kept from an earlier retrieval must not pass for the result of this one.
        ServerQuery::state().retrievedAccountDetails.reset();
        // False says that the server holds no copy.
        return detail == false ? Verdict::Done : Verdict::DoneButGarbled;
    }
    mergeProgressReport(*report, player());
    player().SaveGameData();
    ServerQuery::state().retrievedAccountDetails = text.get<std::string>();
    return Verdict::Done;
}

Verdict onRetrieveSuccess(const Answer& answer) {
    if (!answer.succeeded)
        return Verdict::Refused;
    // Set before the details are looked at, so it tells only that the server answered. Whether
    // there was a usable copy shows in retrievedAccountDetails.
    ServerQuery::state().detailsRetrieved = true;
    return updateAccountDetails(answer.detail);
}

Verdict onCheckStatusSuccess(const Answer& answer) {
    const std::optional<int> session = asInt(member(answer.detail, "session"));
    if (!answer.succeeded)
        return Verdict::Refused;
    // The session is needed even in a success. Without it nothing below runs, so coins, version
    // and messages stay as they were.
    if (!session) {
        logAnswer("onCheckStatusSuccess:Missing data>", answer.text);
        return Verdict::Refused;
    }

    // While a coin total waits in the queue, the server's count is the older one.
    const int coins = asInt(member(answer.detail, "coins")).value_or(-1);
    // A missing count reads as -1 and leaves the balance alone, while a real 0 is taken over. With
    // an outdated session the count is ignored and the whole account is fetched instead.
    if (answer.outcome == "Session outdated")
        ServerQuery::sendRetrieveAccount();
    else if (coins >= 0 && !ServerQuery::isQueued(QUERY_TYPE_CURRENCYEARNED))
        player().GetPlayerSaveData().iCoins = boundedCount(coins);

    // What the answer lacks is reset to 0 or an empty text, so a version or message from an
    // earlier check does not linger.
    Constants::CURRENT_VERSION_LATEST = asInt(member(answer.detail, "version")).value_or(0);
    Constants::CURRENT_VERSION_MESSAGE = asText(member(answer.detail, "message"), MAX_MESSAGE_BYTES).value_or("");
    ZumbaryMessageManager::parseMessages(member(answer.detail, "messages"));
    player().setSession(*session);
    return Verdict::Done;
}

Verdict onFacebookSuccess(const Answer& answer) {
    ServerQuery::State& state = ServerQuery::state();
    // Failure is assumed first, so every path that does not set another state ends as one. The
    // verdict is Done either way; the outcome of the link is read from this state.
    state.facebookLinkState = ServerQuery::STATE_FACEBOOK_LINK_FAILURE;
    if (!answer.succeeded)
        return Verdict::Done;

    if (answer.outcome == "Already exists") {
        // Without the owner's id there is nothing to retrieve, so the player is not asked to.
        if (const std::optional<int> owner = asInt(member(answer.detail, "uid"))) {
            state.retrieveAccountID = std::to_string(*owner);
            state.facebookLinkState = ServerQuery::STATE_FACEBOOK_LINK_ALREADYEXISTS;
        }
    } else if (const std::string id = asText(member(answer.detail, "fbid")).value_or(""); !id.empty()) {
        state.facebookLinkState = ServerQuery::STATE_FACEBOOK_LINK_SUCCESS;
        // An empty id would unlink the profile, hence the check above. Linking comes before the
        // bonus, so that the progress report queued by UpdateCoins is not skipped for an unlinked
        // player.
        player().setFacebookID(id);
        if (const int bonus = asInt(member(answer.detail, "coins")).value_or(0); bonus > 0)
            player().UpdateCoins(bonus);
    }
    return Verdict::Done;
}

// The server sends a list, or an object keyed by rank.
std::optional<LeaderboardList> readLeaderboard(const Json& entries) {
    if (!entries.is_structured())
        return std::nullopt;
    LeaderboardList list;
    // For a list, items() gives the index as the key, so its first entry has rank 0. For an
    // object, the key is the rank itself, as in "3".
    for (const auto& [key, entry] : entries.items()) {
        const int rank = asInt(key).value_or(-1);
        const std::optional<int> score = asInt(member(entry, "score"));
        // A key that is not a number became -1 above. Such an entry, or one without a score, is
        // skipped and the rest are kept.
        if (rank < 0 || rank > MAX_COUNT || !score)
            continue;
        list[rank] = {asText(member(entry, "name"), MAX_NAME_BYTES).value_or(""), *score};
        // The entry with the highest rank is dropped as soon as there are 101, so the list stays
        // short while it is read, and the leading ranks survive in whatever order they come.
        if (list.size() > MAX_LEADERBOARD_ENTRIES)
            list.erase(std::prev(list.end()));
    }
    return list;
}

Verdict onLeaderboardSuccess(const Answer& answer) {
    const int id = asInt(member(answer.detail, "level")).value_or(-1);
    std::optional<LeaderboardList> everybody = readLeaderboard(member(answer.detail, "global"));
    std::optional<LeaderboardList> friends = readLeaderboard(member(answer.detail, "friends"));
    // One readable list is enough. The other is then stored as absent and replaces what the level
    // had before.
    if (!answer.succeeded || !Constants::isLevelId(id) || (!everybody && !friends))
        return Verdict::Refused;

    LevelSaveData& level = player().GetLevelSaveData(id);
    level.globalLeaderboard = std::move(everybody);
    level.friendLeaderboard = std::move(friends);
    // An answer for another level is still saved, but only the one being waited for reports
    // success.
    if (id == ServerQuery::state().retrievingLeaderboardLevel)
        ServerQuery::state().leaderboardSuccess = true;
    player().SaveGameData();
    return Verdict::Done;
}

Verdict onGiftRetrieveSuccess(const Answer& answer) {
    if (!answer.succeeded)
        return Verdict::Refused;
    // The new list replaces the current one. A success without a detail is not rejected for this
    // kind, and a null has no entries, so it leaves no gifts.
    player().addGifts(answer.detail);
    return Verdict::Done;
}

Verdict onFriendProgressSuccess(const Answer& answer) {
    // A refusal is let go like an unreadable answer of this kind, and the progress already known
    // stays.
    if (!answer.succeeded)
        return Verdict::Done;
    // Entries without an id are skipped. A missing dlcprogress becomes 0, which getFriendForIsland
    // does not match with any level.
    for (const Json& entry : answer.detail)
        if (const std::string id = asText(member(entry, "fbid")).value_or(""); !id.empty())
            player().addFriendProgress(id, asInt(member(entry, "progress")).value_or(0),
                                       asInt(member(entry, "dlcprogress")).value_or(0));
    player().SaveGameData();
    return Verdict::Done;
}

struct Reader {
    QueryKind::Answer kind;
    FixedText refusal; // heads a refusal in the server's log
    Verdict (*read)(const Answer&);
    bool needsDetail = false; // a success without it cannot be read
};

using enum QueryKind::Answer;

// Each kind that is passed to readAnswer needs a row, because the result of the search is used
// without a test for a miss.
constexpr Reader READERS[] = {
    {Generic, "onGenericSuccess:Error>", onGenericSuccess},
    {Create, "onCreateSuccess:Error>", onCreateSuccess, true},
    {Retrieve, "onRetrieveSuccess:Error>", onRetrieveSuccess},
    {Status, "onCheckStatusSuccess:error>", onCheckStatusSuccess, true},
    {Link, "onFacebookSuccess:Error>", onFacebookSuccess, true},
    {Leaderboard, "onLeaderboardSuccess:Error>", onLeaderboardSuccess, true},
    {Gifts, "onGiftRetrieveSuccess:Error>", onGiftRetrieveSuccess},
    {QueryKind::Answer::FriendProgress, "onFriendProgressSuccess:Error>", onFriendProgressSuccess},
};

} // namespace

Verdict readAnswer(QueryKind::Answer kind, const std::string& text) {
    const Reader& reader = *std::ranges::find(READERS, kind, &Reader::kind);
    // Text that is not JSON becomes a null value, from which the fields below come out empty, and
    // the is_object check then catches it.
    const Json parsed = parseJson(text).value_or(Json());
    const Answer answer{.succeeded = member(parsed, "state") == "success",
                        .outcome = asText(member(parsed, "success")).value_or(""),
                        .error = member(parsed, "error"),
                        .detail = member(parsed, "detail"),
                        .text = text};

    // The same bare success, {"state": "success"}, is unreadable for a status query, which needs
    // its detail, but Done for a generic one.
    if (!parsed.is_object() || (answer.succeeded && reader.needsDetail && answer.detail.is_null())) {
        logAnswer("Failed to parse: ", text);
        // Friends' progress is fetched so often that no one fetch is worth holding up the queue for.
        return kind == QueryKind::Answer::FriendProgress ? Verdict::Done : Verdict::Unreadable;
    }
    // Every refusal is logged here, so the readers need not do it, but the verdict is still
    // theirs: a duplicate is logged as an error and yet ends as Done.
    if (!answer.succeeded)
        logAnswer(reader.refusal, text);
    return reader.read(answer);
}

} // namespace zumbary

/*
 * Holds the table that tells how a kind of query is merged into the queue, whether it asks for a
 * flush, which server method it calls and how its answer is read. ServerQuery::addServerQuery
 * looks a kind up to merge a new query; QueryPump looks it up again to make the call. The merging
 * functions differ in what makes two queries twins, the kind or the kind and level, and in whether
 * the queued twin is kept or replaced.
 */
#include "model/server/Query.h"

#include "model/server/ZumbaryServer.h"

#include <algorithm>

namespace zumbary {
namespace {

using Argument = QueryKind::Argument;
using Answer = QueryKind::Answer;
using Queue = std::vector<Query>;

Queue::iterator findKind(Queue& queue, const Query& query) {
    return std::ranges::find(queue, query.query, &Query::query);
}

Queue::iterator findKindAndLevel(Queue& queue, const Query& query) {
    return std::ranges::find_if(queue, [&query](const Query& queued) {
        // The kind is compared first, as other kinds may have no level, and at() throws for a
        // missing field.
        return queued.query == query.query && queued.fields.at("level") == query.fields.at("level");
    });
}

bool appendQuery(Queue& queue, const Query& query) {
    queue.push_back(query);
    return true;
}

// The newer query takes its twin's place in the queue, so repeated updates do not send it back to
// the end. With honey 5 queued and honey 8 added, one query with 8 is left.
bool replaceOrAppend(Queue& queue, Queue::iterator twin, const Query& query) {
    if (twin == queue.end())
        return appendQuery(queue, query);
    *twin = query;
    return true;
}

// Keeps the queued twin and drops the new query, even if its fields differ.
bool addBasicQuery(Queue& queue, const Query& query) {
    return findKind(queue, query) == queue.end() && appendQuery(queue, query);
}

// Leaderboards for levels 3 and 4 may wait side by side; a second query for level 3 is dropped.
bool addLeaderboardQuery(Queue& queue, const Query& query) {
    return findKindAndLevel(queue, query) == queue.end() && appendQuery(queue, query);
}

bool overwriteQuery(Queue& queue, const Query& query) {
    return replaceOrAppend(queue, findKind(queue, query), query);
}

bool overwriteLevelQuery(Queue& queue, const Query& query) {
    return replaceOrAppend(queue, findKindAndLevel(queue, query), query);
}

// Deduces the number of texts from the method's signature, leaving out the leading Responder:
// three texts give the indices 0, 1 and 2.
template <class... Texts>
constexpr auto argumentIndices(void (ZumbaryServer::*)(Responder, Texts...)) {
    return std::index_sequence_for<Texts...>();
}

// Lets operations with different numbers of arguments stand in one table.
template <auto operation>
void calls(ZumbaryServer& server, Responder receiver, const std::vector<std::string>& arguments) {
    // Arguments go by position, so a table row must list them in the method's order. at() throws
    // if the row has fewer than the method takes.
    [&]<std::size_t... index>(std::index_sequence<index...>) {
        (server.*operation)(std::move(receiver), arguments.at(index)...);
    }
    (argumentIndices(operation));
}

constexpr bool FLUSH = true;
constexpr bool WAIT = false;
// Read from the profile when the call is made, not when the query is queued, so a query that
// waited for the account's creation goes out with the new id.
constexpr Argument ACCOUNT{Argument::Source::AccountId};
constexpr Argument LAST_MESSAGE{Argument::Source::LastMessageId};
constexpr Argument text(FixedText field) {
    return {Argument::Source::Text, field};
}
constexpr Argument integer(FixedText field) {
    return {Argument::Source::Integer, field};
}
constexpr Argument textList(FixedText field) {
    return {Argument::Source::TextList, field};
}
constexpr Argument receipts(FixedText field) {
    return {Argument::Source::Receipts, field};
}

// clang-format off
constexpr QueryKind KINDS[] = {
    {QUERY_TYPE_CREATEACCOUNT, addBasicQuery, WAIT,
     calls<&ZumbaryServer::createAccount>, {}, Answer::Create},
    {QUERY_TYPE_RETRIEVEACCOUNT, addBasicQuery, WAIT,
     calls<&ZumbaryServer::retrieveStatus>, {integer("uid")}, Answer::Retrieve},
    {QUERY_TYPE_RETRIEVEEXISTING, addBasicQuery, FLUSH,
     calls<&ZumbaryServer::retrieveExisting>, {text("newid"), integer("oldid")}, Answer::Retrieve},
    {QUERY_TYPE_LINKFACEBOOK, addBasicQuery, FLUSH,
     calls<&ZumbaryServer::linkFacebook>, {ACCOUNT, text("fbid"), text("name")}, Answer::Link},
    {QUERY_TYPE_CHECKSTATUS, addBasicQuery, WAIT,
     calls<&ZumbaryServer::checkStatus>, {ACCOUNT, text("session"), LAST_MESSAGE}, Answer::Status},
    {QUERY_TYPE_CURRENCYEARNED, overwriteQuery, WAIT,
     calls<&ZumbaryServer::currencyEarned>, {ACCOUNT, text("currency")}},
    {QUERY_TYPE_UPDATEPROGRESS, overwriteQuery, FLUSH,
     calls<&ZumbaryServer::updateProgress>, {ACCOUNT, text("level")}},
    {QUERY_TYPE_UPDATEDLCPROGRESS, overwriteQuery, WAIT,
     calls<&ZumbaryServer::updateDLCProgress>, {ACCOUNT, text("level")}},
    {QUERY_TYPE_SAVEOVERALLPROGRESS, overwriteQuery, WAIT,
     calls<&ZumbaryServer::saveOverall>, {ACCOUNT, text("progress")}},
    {QUERY_TYPE_UPDATEHONEY, overwriteQuery, WAIT,
     calls<&ZumbaryServer::updateHoney>, {ACCOUNT, text("honey")}},
    {QUERY_TYPE_UPDATEFACEBOOKFRIENDS, overwriteQuery, FLUSH,
     calls<&ZumbaryServer::updateFacebookFriends>, {ACCOUNT, text("friends")}},
    {QUERY_TYPE_UPDATELEVELSCORE, overwriteLevelQuery, WAIT,
     calls<&ZumbaryServer::updateScores>, {ACCOUNT, text("level"), text("score")}},
    {QUERY_TYPE_GETLEADERBOARDS, addLeaderboardQuery, FLUSH,
     calls<&ZumbaryServer::getLeaderboards>, {ACCOUNT, text("level")}, Answer::Leaderboard},
    {QUERY_TYPE_ACHIEVEMENTSUCCESS, appendQuery, WAIT,
     calls<&ZumbaryServer::achievementSuccess>, {ACCOUNT, text("achievement")}},
    {QUERY_TYPE_GIFTREQUEST, appendQuery, FLUSH,
     calls<&ZumbaryServer::giftRequest>,
     {ACCOUNT, text("fbid"), text("name"), integer("type"), integer("amount"), textList("friends")}},
    {QUERY_TYPE_GIFTRETRIEVE, addBasicQuery, FLUSH,
     calls<&ZumbaryServer::giftRetrieve>, {text("fbid")}, Answer::Gifts},
    {QUERY_TYPE_GIFTACCEPT, appendQuery, FLUSH,
     calls<&ZumbaryServer::giftAccept>, {receipts("gifts")}},
    {QUERY_TYPE_FRIENDPROGRESS, addBasicQuery, WAIT,
     calls<&ZumbaryServer::getFriendProgress>, {ACCOUNT}, Answer::FriendProgress},
};
// clang-format on

} // namespace

// The result points into the constant table and stays valid for the whole run. addServerQuery and
// QueryPump dereference it directly, so a query must bear a name from the table.
const QueryKind* findQueryKind(std::string_view name) {
    const auto* kind = std::ranges::find_if(KINDS, [name](const QueryKind& each) { return each.name == name; });
    return kind == std::end(KINDS) ? nullptr : kind;
}

} // namespace zumbary

#include "model/server/Query.h"

#include <algorithm>

namespace zumbary {
namespace {

using Argument = QueryKind::Argument;
using Answer = QueryKind::Answer;
using enum QueryKind::Policy;

constexpr bool FLUSH = true;
constexpr bool WAIT = false;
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

constexpr QueryKind KINDS[] = {
    {QUERY_TYPE_CREATEACCOUNT, Once, WAIT, "createAccount", {}, Answer::Create},
    {QUERY_TYPE_RETRIEVEACCOUNT, Once, WAIT, "retrieveStatus", {integer("uid")}, Answer::Retrieve},
    {QUERY_TYPE_RETRIEVEEXISTING, Once, FLUSH, "retrieveExisting", {text("newid"), integer("oldid")}, Answer::Retrieve},
    {QUERY_TYPE_LINKFACEBOOK, Once, FLUSH, "linkFacebook", {ACCOUNT, text("fbid"), text("name")}, Answer::Link},
    {QUERY_TYPE_CHECKSTATUS,
     Once,
     WAIT,
     "checkMessageStatus",
     {ACCOUNT, text("session"), LAST_MESSAGE},
     Answer::Status},
    {QUERY_TYPE_CURRENCYEARNED, Latest, WAIT, "currencyEarned", {ACCOUNT, text("currency")}},
    {QUERY_TYPE_UPDATEPROGRESS, Latest, FLUSH, "updateProgress", {ACCOUNT, text("level")}},
    {QUERY_TYPE_UPDATEDLCPROGRESS, Latest, WAIT, "updateDLCProgress", {ACCOUNT, text("level")}},
    {QUERY_TYPE_SAVEOVERALLPROGRESS, Latest, WAIT, "saveOverall", {ACCOUNT, text("progress")}},
    {QUERY_TYPE_UPDATEHONEY, Latest, WAIT, "updateHoney", {ACCOUNT, text("honey")}},
    {QUERY_TYPE_UPDATEFACEBOOKFRIENDS, Latest, FLUSH, "updateFacebookFriends", {ACCOUNT, text("friends")}},
    {QUERY_TYPE_UPDATELEVELSCORE, LatestPerLevel, WAIT, "updateScores", {ACCOUNT, text("level"), text("score")}},
    {QUERY_TYPE_GETLEADERBOARDS, OncePerLevel, FLUSH, "getLeaderboards", {ACCOUNT, text("level")}, Answer::Leaderboard},
    {QUERY_TYPE_ACHIEVEMENTSUCCESS, Append, WAIT, "achievementSuccess", {ACCOUNT, text("achievement")}},
    {QUERY_TYPE_GIFTREQUEST,
     Append,
     FLUSH,
     "addUserGifts",
     {ACCOUNT, text("fbid"), text("name"), integer("type"), integer("amount"), textList("friends")}},
    {QUERY_TYPE_GIFTRETRIEVE, Once, FLUSH, "getUserGifts", {text("fbid")}, Answer::Gifts},
    {QUERY_TYPE_GIFTACCEPT, Append, FLUSH, "acceptUserGifts", {receipts("gifts")}},
    {QUERY_TYPE_FRIENDPROGRESS, Once, WAIT, "getFriendProgress", {ACCOUNT}, Answer::FriendProgress},
};

} // namespace

const QueryKind* findQueryKind(std::string_view name) {
    const auto* kind = std::ranges::find_if(KINDS, [name](const QueryKind& each) { return each.name == name; });
    return kind == std::end(KINDS) ? nullptr : kind;
}

bool mergeQuery(std::vector<Query>& queue, Query query) {
    const QueryKind::Policy policy = findQueryKind(query.query)->policy;
    const bool perLevel = policy == OncePerLevel || policy == LatestPerLevel;
    const auto twin = std::ranges::find_if(queue, [&](const Query& queued) {
        return queued.query == query.query && (!perLevel || queued.fields.at("level") == query.fields.at("level"));
    });

    if (policy == Append || twin == queue.end())
        queue.push_back(std::move(query));
    else if (policy == Latest || policy == LatestPerLevel)
        *twin = std::move(query);
    else
        return false;
    return true;
}

} // namespace zumbary

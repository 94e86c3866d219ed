/*
 * Answers the game's calls from accounts and gifts held in memory. answer() packs the arguments
 * into a Call, dispatch() finds the handler in METHODS, and the handler reads its arguments by
 * position, changes the server's data and builds its reply with success() or refusal(). Exceptions
 * thrown by a handler are turned into refusals, so handlers do not check their arguments
 * themselves.
 */
#include "gateway/GameServer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <iterator>
#include <sstream>

namespace zumbary {
namespace {

using nlohmann::json;
using Account = GameServer::Account;

// One call. Reading an argument that is missing or malformed throws, which refuses the call.
struct Call {
    // Both members are references, so a Call must not outlive the answer() that made it.
    GameServer& server;
    const std::vector<std::string>& arguments;

    const std::string& text(std::size_t index) const { return arguments.at(index); }
    int number(std::size_t index) const { return std::stoi(text(index)); }

    // An unknown id is taken on trust, so that saves outlive a restart of the gateway.
    Account& account() const {
        // Must come before the lookup, because operator[] would create an account for 0 or a
        // negative id.
        if (number(0) <= 0)
            throw std::invalid_argument("No such account");
        return server.accounts[number(0)];
    }
};

json success(json detail = true) {
    return {{"state", "success"}, {"detail", std::move(detail)}};
}

// The outcome goes in a key of its own beside the state, for example state "success", success
// "Already exists" and a detail with the uid.
json success(const char* outcome, json detail) {
    json answer = success(std::move(detail));
    answer["success"] = outcome;
    return answer;
}

json refusal(const std::string& error) {
    return {{"state", "error"}, {"error", error}};
}

// Takes one more than the highest id and relies on the accounts being sorted by id. With accounts
// 1 and 5 the next is 6; gaps are not filled.
int unusedId(const GameServer& server) {
    return server.accounts.empty() ? 1 : server.accounts.rbegin()->first + 1;
}

json createAccount(const Call& call) {
    const int id = unusedId(call.server);
    return success({{"uid", id}, {"session", call.server.accounts[id].session}});
}

json retrieve(const Call& call) {
    const std::string& progress = call.account().progress;
    // An account without saved progress is answered with a detail of false, not with an error.
    return progress.empty() ? success(false) : success({{"progress", progress}});
}

json linkFacebook(const Call& call) {
    // The search includes the asking account, so linking the same id twice also answers "Already
    // exists", with the account's own uid.
    Account& account = call.account();
    for (const auto& [id, other] : call.server.accounts)
        if (other.fbid == call.text(1))
            return success("Already exists", {{"uid", id}});
    account.fbid = call.text(1);
    account.name = call.text(2);
    return success({{"fbid", account.fbid}, {"coins", call.server.linkBonus}});
}

// Every check begins a new session, so a device that brings an old one has been overtaken by another.
json checkMessageStatus(const Call& call) {
    Account& account = call.account();
    // Compared before the number goes up. If the account is at 4 and a device brings 4, it is up
    // to date and receives 5; a second device still bringing 4 is then outdated and receives 6.
    const bool outdated = call.number(1) != account.session;
    json detail{{"session", ++account.session},
                {"version", call.server.latestVersion},
                {"message", call.server.versionMessage},
                {"messages", json::array()}};
    // A negative amount means there is no balance to report, and the key is left out.
    if (account.coins >= 0)
        detail["coins"] = account.coins;
    // The third argument is the highest message id the device has, so messages up to and including
    // it are skipped.
    for (const json& message : json::parse(call.server.messages))
        if (message.at("id").get<int>() > call.number(2))
            detail["messages"].push_back(message);
    return outdated ? success("Session outdated", detail) : success(detail);
}

// One handler serves several integer fields, with the member chosen in METHODS. The value replaces
// the old one and is not added to it.
template <int Account::*field>
json store(const Call& call) {
    call.account().*field = call.number(1);
    return success();
}

json saveOverall(const Call& call) {
    call.account().progress = call.text(1);
    return success();
}

json updateFacebookFriends(const Call& call) {
    std::istringstream ids(call.text(1));
    // The ids are separated by white space, and the new list replaces the old one whole.
    call.account().friends = {std::istream_iterator<std::string>(ids), {}};
    return success();
}

json updateScores(const Call& call) {
    // A level without a score starts at 0. After that a lower score changes nothing: 500 followed
    // by 300 stays 500.
    int& best = call.account().scores[call.number(1)];
    best = std::max(best, call.number(2));
    return success();
}

json getLeaderboards(const Call& call) {
    const Account& asking = call.account();
    const int level = call.number(1);
    // Sorted from the highest score down. A multimap keeps players with equal scores, which a map
    // would drop.
    std::multimap<int, const Account*, std::greater<>> ranking;
    for (const auto& [id, account] : call.server.accounts)
        if (!account.fbid.empty() && account.scores.contains(level))
            ranking.emplace(account.scores.at(level), &account);

    json everybody = json::object();
    json friends = json::object();
    for (const auto& [score, account] : ranking) {
        const json entry{{"name", account->name}, {"score", score}};
        // The key is the place in the list, counted from "0" by the size before the entry goes in.
        // Keys are strings and sort as such, "10" before "2", so a reader has to go by the key and
        // not by the order.
        everybody.emplace(std::to_string(everybody.size()), entry);
        // The asking player belongs in the friends' list too, to be ranked among them.
        if (account == &asking || asking.friends.contains(account->fbid))
            friends.emplace(std::to_string(friends.size()), entry);
    }
    return success({{"level", level}, {"global", everybody}, {"friends", friends}});
}

json achievementSuccess(const Call& call) {
    // insert() reports whether the entry is new, so one call both tests and records. A repeat is
    // refused and changes nothing.
    if (!call.account().achievements.insert(call.text(1)).second)
        return refusal("Duplicate entry '" + call.text(1) + "'");
    return success();
}

json addUserGifts(const Call& call) {
    // The sixth argument is a JSON array of recipients, and each of them gets a separate gift with
    // the same sender, type and amount.
    for (const json& to : json::parse(call.text(5)))
        call.server.gifts.push_back(
            {to.get<std::string>(), call.text(1), call.text(2), call.number(3), call.number(4)});
    return success();
}

json getUserGifts(const Call& call) {
    json list = json::array();
    // The first argument is the recipient's id as stored in the gift, not an account number, so
    // account() is not used. Listing leaves the gifts in place until acceptUserGifts removes them.
    for (const GameServer::Gift& gift : call.server.gifts)
        if (gift.to == call.text(0))
            list.push_back({{"fbid", gift.fbid}, {"name", gift.name}, {"type", gift.type}, {"amount", gift.amount}});
    return success(list);
}

json acceptUserGifts(const Call& call) {
    for (const json& receipt : json::parse(call.text(0)))
        std::erase_if(call.server.gifts, [&receipt](const GameServer::Gift& gift) {
            // The amount is not compared, so one receipt clears all gifts of that type from that
            // sender to that user.
            return receipt.at("user") == gift.to && receipt.at("fbid") == gift.fbid && receipt.at("type") == gift.type;
        });
    return success();
}

json getFriendProgress(const Call& call) {
    json list = json::array();
    // Friends without an account here are left out of the list.
    for (const std::string& id : call.account().friends)
        if (const Account* other = call.server.findPlayer(id))
            list.push_back({{"fbid", id}, {"progress", other->level}, {"dlcprogress", other->dlcLevel}});
    return success(list);
}

// The table is searched from the top by exact name. A new method needs a handler of this signature
// and a row here; "log" is accepted and its arguments are dropped.
constexpr std::pair<std::string_view, json (*)(const Call&)> METHODS[] = {
    {"createAccount", createAccount},
    {"retrieveStatus", retrieve},
    {"retrieveExisting", retrieve},
    {"linkFacebook", linkFacebook},
    {"checkMessageStatus", checkMessageStatus},
    {"currencyEarned", store<&Account::coins>},
    {"updateProgress", store<&Account::level>},
    {"updateDLCProgress", store<&Account::dlcLevel>},
    {"updateHoney", store<&Account::honey>},
    {"saveOverall", saveOverall},
    {"updateFacebookFriends", updateFacebookFriends},
    {"updateScores", updateScores},
    {"getLeaderboards", getLeaderboards},
    {"achievementSuccess", achievementSuccess},
    {"addUserGifts", addUserGifts},
    {"getUserGifts", getUserGifts},
    {"acceptUserGifts", acceptUserGifts},
    {"getFriendProgress", getFriendProgress},
    {"log", [](const Call&) { return success(); }},
};

json dispatch(const std::string& method, const Call& call) {
    try {
        for (const auto& [name, run] : METHODS)
            if (name == method)
                return run(call);
        return refusal("No such method");
    } catch (const std::exception& error) {
        // Catches what the argument readers and the JSON parser throw and passes the text on as
        // the error. Changes made before the throw remain.
        return refusal(error.what());
    }
}

} // namespace

std::string GameServer::answer(const std::string& method, const std::vector<std::string>& arguments) {
    // The text is built outside dispatch()'s try block, and dump() would by default throw on bytes
    // that are not valid UTF-8. With this handler they are replaced.
    return dispatch(method, {*this, arguments}).dump(-1, ' ', false, json::error_handler_t::replace);
}

Account& GameServer::addPlayer(const std::string& fbid, const std::string& name) {
    // Returns the stored account itself, so a caller can go on filling it in.
    return accounts[unusedId(*this)] = {.fbid = fbid, .name = name};
}

// With several matches the lowest id wins. The result is null when nobody has this id, which
// callers have to check.
Account* GameServer::findPlayer(const std::string& fbid) {
    for (auto& [id, account] : accounts)
        if (account.fbid == fbid)
            return &account;
    return nullptr;
}

} // namespace zumbary

/*
 * Drives the sending by timers. attemptConnection repeats until the gateway can be reached and
 * then creates the server object; sendQuery hands the head of the queue to call, and onAnswer
 * removes it or counts a failure and may schedule the next attempt. currentQuery keeps a second
 * queued call from starting before the first is answered. The queue itself lives in the player's
 * profile and is fetched afresh at each step, since it may change during a call.
 */
#include "model/server/QueryPump.h"

#include "catalogue/Settings.h"
#include "model/profile/SaveFormat.h"
#include "model/profile/ZumbaryPlayer.h"

#include <nlohmann/json.hpp>

namespace zumbary {
namespace {

constexpr double CONNECTION_RETRY_DELAY = 2;
constexpr double FIRST_ATTEMPT_DELAY = 0.3;
constexpr double ATTEMPT_DELAY = 1;
constexpr double ATTEMPT_DELAY_AFTER_RETRIEVAL = 0.5;
constexpr double SENDING_WINDOW = 1;
constexpr int MAX_HEAD_FAILURES = 5;
constexpr int MAX_ACCOUNT_RETRIES = 3;

ZumbaryPlayer& player() {
    return ZumbaryPlayer::RetInstance();
}

using Source = QueryKind::Argument::Source;

std::string argumentText(const QueryKind::Argument& argument, const Query& query) {
    if (argument.source == Source::AccountId)
        return std::to_string(player().GetPlayerSaveData().iPlayerID);
    if (argument.source == Source::LastMessageId)
        return std::to_string(player().lastMessageReceived);
    const Query::Value& value = query.fields.at(argument.field);
    // A Text goes out as it stands, since as JSON it would gain quotation marks.
    return argument.source == Source::Text ? std::get<std::string>(value) : jsonText(SaveFormat::toJson(value));
}

std::vector<std::string> argumentsOf(const Query& query) {
    std::vector<std::string> arguments;
    for (const QueryKind::Argument& argument : findQueryKind(query.query)->arguments)
        if (argument.source != Source::None)
            arguments.push_back(argumentText(argument, query));
    return arguments;
}

} // namespace

void QueryPump::watchGateway() {
    // What was queued while the gateway was away goes out as soon as it is back.
    m_connectionTest.initialise(m_gateway, [this] {
        // Before the first connection there is nothing to send with, and attemptConnection has its
        // own timer to get there.
        if (queriesInitialised())
            m_nextAttempt.start(FIRST_ATTEMPT_DELAY);
    });
}

void QueryPump::attemptConnection() {
    if (m_gateway.empty())
        return;
    if (!m_connectionTest.bConnectionAvailable()) {
        m_nextConnection.start(CONNECTION_RETRY_DELAY);
        return;
    }
    if (!queriesInitialised())
        connectToServer();
    m_nextAttempt.start(FIRST_ATTEMPT_DELAY);
}

void QueryPump::connectToServer() {
    m_server.emplace(m_gateway);
    openSendingWindow();
}

void QueryPump::flush() {
    if (!m_connectionTest.bConnectionAvailable() || !queriesInitialised() || m_state.queriesInProcess)
        return;
    openSendingWindow();
    sendQuery();
}

void QueryPump::log(const std::string& text) {
    if (queriesInitialised())
        m_server->log(text);
}

// The end of the window does not stop the sending, which has its own timer. It clears
// queriesInProcess, so that flush may step in again.
void QueryPump::openSendingWindow() {
    m_state.queriesInProcess = true;
    m_windowEnd.start(SENDING_WINDOW);
}

void QueryPump::sendQuery() {
    if (!m_connectionTest.bConnectionAvailable() || currentQuery) {
        m_nextAttempt.start(ATTEMPT_DELAY);
        return;
    }
    m_nextAttempt.cancel();
    if (player().getServerQueries().empty()) {
        m_state.queriesInProcess = false;
        return;
    }

    const Query& head = player().getServerQueries().front();
    // With account id 0 a leaderboard query is not sent but counted as a failure. No new attempt
    // is scheduled here, so sending rests, and the fifth failure moves the query behind any
    // others.
    if (head.query == QUERY_TYPE_GETLEADERBOARDS && player().GetPlayerSaveData().iPlayerID == 0)
        giveUpOnHead();
    else
        call(head, true);
}

void QueryPump::call(const Query& query, bool queued) {
    if (query.query == QUERY_TYPE_RETRIEVEACCOUNT)
        m_state.detailsRetrieved = false;
    else if (query.query == QUERY_TYPE_LINKFACEBOOK)
        m_state.facebookLinkState = ServerQuery::STATE_FACEBOOK_LINK_WAITING;

    // The callbacks hold copies of the query, as the caller's may be a temporary, or a queue entry
    // that is replaced before the answer comes.
    const auto onResult = [this, query, queued](const std::string& result) {
        onAnswer(query, queued, readAnswer(findQueryKind(query.query)->answer, result));
    };
    const auto onFault = [this, query, queued](const std::string&) { onQueryFailure(query, queued); };
    // Set before the call, so that an answer given during it still leaves the flag cleared.
    currentQuery = true;
    findQueryKind(query.query)->call(*m_server, {onResult, onFault}, argumentsOf(query));
}

void QueryPump::onQueryFailure(const Query& lastQuery, bool queued) {
    ServerQuery::log("ServerQuery: Failed to connect with server");
    ServerQuery::log("Query: " + lastQuery.query);
    // If the whole gateway is gone, the next flushes must not count against this query.
    m_connectionTest.recheck();
    onAnswer(lastQuery, queued, Verdict::Unreadable);
}

// A refusal is tried again after a delay, while an unreadable answer schedules no attempt of its
// own.
void QueryPump::onAnswer(const Query& query, bool queued, Verdict verdict) {
    currentQuery = false;
    const bool done = verdict == Verdict::Done || verdict == Verdict::DoneButGarbled;
    if (queued && done)
        remove(query);
    else if (queued && giveUpOnHead())
        return;

    // Must follow the clearing of currentQuery, because the new call sets it again. The attempt
    // scheduled below then finds that call outstanding and waits.
    if (verdict == Verdict::DoneButGarbled)
        askAgainForAccount();
    if (verdict != Verdict::Unreadable) {
        const bool retrieval = findQueryKind(query.query)->answer == QueryKind::Answer::Retrieve;
        m_nextAttempt.start(retrieval ? ATTEMPT_DELAY_AFTER_RETRIEVAL : ATTEMPT_DELAY);
    }
}

void QueryPump::remove(const Query& query) {
    m_headFailures = 0;
    std::vector<Query> queue = player().getServerQueries();
    // A newer query of the kind may have taken the head's place during the call. That one is still to be sent.
    if (queue.empty() || queue.front() != query)
        return;
    queue.erase(queue.begin());
    player().setServerQueries(std::move(queue));
}

// Failures one to four return false; the fifth moves the head to the back, so that A, B, C becomes
// B, C, A, and the count starts anew.
bool QueryPump::giveUpOnHead() {
    if (++m_headFailures < MAX_HEAD_FAILURES)
        return false;
    m_headFailures = 0;
    m_nextAttempt.cancel();

    std::vector<Query> queue = player().getServerQueries();
    // Nothing can pass the creation of the account, whose id all the others need.
    if (queue.size() > 1 && queue.front().query != QUERY_TYPE_CREATEACCOUNT) {
        std::rotate(queue.begin(), queue.begin() + 1, queue.end());
        player().setServerQueries(std::move(queue));
    }
    return true;
}

// The count is not reset, so the pump makes at most three such calls in its life. They are not
// queued, and their answers remove nothing from the queue.
void QueryPump::askAgainForAccount() {
    if (Constants::DEBUG || m_accountRetries == MAX_ACCOUNT_RETRIES)
        return;
    ++m_accountRetries;
    ServerQuery::log("Retry");
    call({QUERY_TYPE_RETRIEVEACCOUNT, {{"uid", player().GetPlayerSaveData().iPlayerID}}}, false);
}

} // namespace zumbary

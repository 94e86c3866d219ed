// Sends the profile's queue to the gateway, head first and one call at a time, while the gateway can be
// reached. A query leaves the queue only by its answer, so none is lost to a crash or a dropped line;
// one that keeps failing moves to the back, so that it cannot hold up the others for ever.
#pragma once

#include "engine/tween/Timer.h"
#include "model/server/Answers.h"
#include "model/server/ConnectionTest.h"
#include "model/server/ServerQuery.h"
#include "model/server/ZumbaryServer.h"

#include <optional>

namespace zumbary {

class QueryPump final : private Owner {
public:
    QueryPump(std::string gateway, ServerQuery::State& state) : m_gateway(std::move(gateway)), m_state(state) {}

    void watchGateway();
    void attemptConnection();
    void flush();
    void log(const std::string& text);

private:
    bool queriesInitialised() const { return m_server.has_value(); }
    void connectToServer();
    void openSendingWindow();
    void sendQuery();
    // `queued` is false for the one call that no record stands for: asking again for a garbled account.
    void call(const Query& query, bool queued);
    void onQueryFailure(const Query& lastQuery, bool queued);
    void onAnswer(const Query& query, bool queued, Verdict verdict);
    void remove(const Query& query);
    // Counts a failure of the head. True when it was one too many, and sending rests until the next flush.
    bool giveUpOnHead();
    void askAgainForAccount();

    std::string m_gateway;
    ServerQuery::State& m_state;
    ConnectionTest m_connectionTest;
    std::optional<ZumbaryServer> m_server; // once connected
    bool currentQuery = false;             // a call is outstanding
    int m_headFailures = 0;
    int m_accountRetries = 0;
    Timer m_nextConnection{*this, [this] { attemptConnection(); }};
    Timer m_nextAttempt{*this, [this] { sendQuery(); }};
    Timer m_windowEnd{*this, [this] { m_state.queriesInProcess = false; }};
};

} // namespace zumbary

// The open connection to the gateway. It turns a query into the call of its remote method, by the table
// of kinds: every method belongs to the service "request" and takes texts only.
#pragma once

#include "engine/io/RemotingConnection.h"
#include "model/server/Query.h"

namespace zumbary {

class ZumbaryServer final {
public:
    explicit ZumbaryServer(std::string gateway) : m_connection(std::move(gateway)) {}

    void call(const Query& query, Responder responder);
    // Nobody hears whether the line arrived.
    void log(const std::string& text);

private:
    RemotingConnection m_connection;
};

} // namespace zumbary

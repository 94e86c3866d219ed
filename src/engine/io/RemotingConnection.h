// Calls named methods of a gateway, each in one AMF packet over HTTP POST. A call ends on a later frame
// with exactly one of its responder's callbacks, unless the connection is destroyed first.
#pragma once

#include "engine/Owner.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zumbary {

class Http;

// Either callback may be empty.
struct Responder {
    // A result that is not a string comes as the empty text.
    std::function<void(const std::string& result)> onResult;
    // A fault of the method, an HTTP error, a time-out or a malformed packet.
    std::function<void(const std::string& reason)> onFault;
};

class RemotingConnection final {
public:
    // The whole address, with the gateway's path.
    explicit RemotingConnection(std::string gateway);

    void call(std::string_view method, const std::vector<std::string>& arguments, Responder responder = {});

private:
    Http& m_http;
    std::string m_gateway;
    Owner m_owner;
    int m_calls = 0;
};

} // namespace zumbary

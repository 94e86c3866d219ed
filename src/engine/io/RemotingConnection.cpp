/*
 * Sends a method call to the gateway and turns the response into either a result or a fault text.
 * The running number of the call becomes its response address: the third call sends "/3" and then
 * looks for a message to "/3/onResult" or "/3/onStatus". An HTTP error, a malformed packet and a
 * packet without an answer all end as a fault with a reason.
 */
#include "engine/io/RemotingConnection.h"

#include "engine/Engine.h"
#include "engine/io/Amf.h"
#include "platform/Platform.h"

namespace zumbary {

namespace {

struct Outcome {
    bool succeeded = false;
    std::string text;
};

std::string describeFault(const AmfValue& fault) {
    // The first name found wins, so `description` goes before `faultString`.
    for (const std::string_view name : {"description", "faultString"})
        if (const AmfValue* description = fault.member(name))
            return description->text;
    return "the gateway reports a fault";
}

Outcome readOutcome(const HttpResponse& response, const std::string& call) {
    if (!response.ok())
        return {false, response.error};
    try {
        for (AmfMessage& message : readAmfPacket(response.body)) {
            if (message.target == call + "/onResult")
                return {true, std::move(message.body.text)};
            if (message.target == call + "/onStatus")
                return {false, describeFault(message.body)};
        }
        return {false, "the packet holds no answer to the call"};
    } catch (const AmfError& error) {
        return {false, error.what()};
    }
}

} // namespace

RemotingConnection::RemotingConnection(std::string gateway)
    : m_http(Engine::get().platform().http()), m_gateway(std::move(gateway)) {}

void RemotingConnection::call(std::string_view method, const std::vector<std::string>& arguments, Responder responder) {
    const std::string call = '/' + std::to_string(++m_calls);
    HttpRequest request{
        .url = m_gateway,
        .method = HttpRequest::Method::Post,
        .contentType = std::string(AMF_CONTENT_TYPE),
        .body = writeAmfPacket({std::string(method), call, AmfValue::ofTexts(arguments)}),
    };
    // `weak` ties the callback to m_owner, so a response that arrives after the connection is gone
    // calls nobody.
    m_http.send(std::move(request),
                m_owner.weak([call, responder = std::move(responder)](const HttpResponse& response) {
                    const Outcome outcome = readOutcome(response, call);
                    // An empty callback counts as false, and its outcome is dropped.
                    if (const auto& receiver = outcome.succeeded ? responder.onResult : responder.onFault)
                        receiver(outcome.text);
                }));
}

} // namespace zumbary

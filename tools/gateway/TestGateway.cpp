/*
 * Answers AMF calls that are posted over HTTP on loopback, and serves pictures beside them. A call
 * is decoded and recorded, the observer hears of it, and then it meets its fault, a canned answer
 * or the game server's own. One mutex guards the state that the handlers share with the test's
 * thread, and a condition variable holds stalled calls until they are let go. The HTTP server is
 * made anew at each start, while the game state and the record of calls outlive it.
 */
#include "gateway/TestGateway.h"

#include "engine/io/Amf.h"
#include "gateway/Pictures.h"

#include <httplib.h>

namespace zumbary {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr const char* GATEWAY_PATH = "/system/gateway.php";
constexpr std::string_view SERVICE = "request.";
constexpr const char* REFUSAL = R"({"state":"error","error":"Told to refuse"})";
constexpr int BAD_REQUEST = 400;
constexpr int THREADS = 4;

using httplib::Request;
using httplib::Response;

// A target without the "request." prefix leaves the method empty. Of each argument only the text
// is kept.
TestGateway::Call readCall(const AmfMessage& message) {
    TestGateway::Call call;
    if (message.target.starts_with(SERVICE))
        call.method = message.target.substr(SERVICE.size());
    for (const AmfValue& argument : message.body.items)
        call.arguments.push_back(argument.text);
    return call;
}

// The headers promise 100 bytes, but the provider fails before it gives one, so the library drops
// the connection.
void hangUp(Response& response) {
    constexpr std::size_t PROMISED_BYTES = 100;
    response.set_content_provider(PROMISED_BYTES, std::string(AMF_CONTENT_TYPE),
                                  [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

} // namespace

TestGateway::TestGateway(int port, std::function<void(const Call&)> onCall)
    : m_port(port), m_onCall(std::move(onCall)) {
    start();
}

TestGateway::~TestGateway() {
    stop();
}

void TestGateway::start() {
    if (m_http)
        return;
    auto http = std::make_unique<httplib::Server>();
    // The library takes ownership of the raw pointer. Each stalled call occupies one of the four
    // threads.
    http->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(THREADS).release(); };
    // A connection kept alive would hold up `stop`.
    http->set_keep_alive_max_count(1);
    // Coming back needs the address to be reusable, but the library's default would also let two gateways share it.
    http->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http->Post(GATEWAY_PATH,
               [this](const Request& request, Response& response) { handleCall(request.body, response); });
    http->Get(GATEWAY_PATH, [](const Request&, Response& response) {
        response.set_content("Zumbary Kerfle test gateway\n", "text/plain");
    });
    http->Get("/banner.png",
              [](const Request&, Response& response) { response.set_content(drawBannerPicture(), "image/png"); });
    http->Get("/([^/]+)/picture", [](const Request& request, Response& response) {
        response.set_content(drawProfilePicture(request.matches[1]), "image/png");
    });

    // Port 0 is replaced by the port that was found, so a later start returns to the same address.
    // On failure `m_http` is still empty.
    if (m_port == 0 ? (m_port = http->bind_to_any_port(HOST)) < 0 : !http->bind_to_port(HOST, m_port))
        throw std::runtime_error("Cannot listen on " + url());
    m_stopping = false;
    m_http = std::move(http);
    m_thread = std::thread([this] { m_http->listen_after_bind(); });
    // Stopping a server that is not yet running would do nothing.
    while (!m_http->is_running())
        std::this_thread::yield();
}

// The order matters: stalled handlers must wake and hang up before the join, which would otherwise
// wait for them forever. The lock is let go first, because they need it to wake.
void TestGateway::stop() {
    if (!m_http)
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_http->stop();
    m_thread.join();
    m_http.reset();
}

std::vector<TestGateway::Call> TestGateway::calls() const {
    const std::lock_guard lock(m_mutex);
    return m_calls;
}

std::vector<std::string> TestGateway::methodsCalled() const {
    std::vector<std::string> methods;
    // `calls` takes the mutex itself; locking here as well would deadlock.
    for (const Call& call : calls())
        methods.push_back(call.method);
    return methods;
}

void TestGateway::misbehave(const std::string& method, Fault fault) {
    const std::lock_guard lock(m_mutex);
    m_faults[method] = fault;
}

void TestGateway::answerWith(const std::string& method, std::string text) {
    const std::lock_guard lock(m_mutex);
    m_cannedAnswers[method] = std::move(text);
}

void TestGateway::behave() {
    const std::lock_guard lock(m_mutex);
    m_faults.clear();
    m_cannedAnswers.clear();
    m_changed.notify_all();
}

// Call it with the mutex held. The method's own entry comes before "*": with "*" refusing and
// "linkFacebook" stalling, only "linkFacebook" stalls.
std::optional<TestGateway::Fault> TestGateway::faultOf(const std::string& method) const {
    for (const std::string& key : {method, std::string(EVERY_METHOD)})
        if (m_faults.contains(key))
            return m_faults.at(key);
    return std::nullopt;
}

void TestGateway::handleCall(const std::string& packet, Response& response) {
    AmfMessage message;
    try {
        // `at` throws on a packet without messages, so that too is a bad request. Neither kind is
        // recorded.
        message = readAmfPacket(packet).at(0);
    } catch (const std::exception&) {
        response.status = BAD_REQUEST;
        return;
    }
    const Call call = readCall(message);

    // Held to the end, except while a stalled call waits. The observer therefore runs under the
    // mutex and must not call back into methods that lock it.
    std::unique_lock lock(m_mutex);
    m_calls.push_back(call);
    if (m_onCall)
        m_onCall(call);
    m_changed.wait(lock, [&] { return m_stopping || faultOf(call.method) != Fault::Stall; });

    // Looked up again, since the faults may have changed during the wait.
    const std::optional<Fault> fault = faultOf(call.method);
    if (m_stopping || fault == Fault::HangUp)
        return hangUp(response);
    if (fault == Fault::Rubbish)
        return response.set_content("<html>\xFF\xFE Rubbish", "text/html");

    // Only a refusal or no fault is left here. A canned answer outranks both, and the game server
    // is asked only when there is neither.
    std::string answer = REFUSAL;
    if (m_cannedAnswers.contains(call.method))
        answer = m_cannedAnswers.at(call.method);
    else if (!fault)
        answer = m_server.answer(call.method, call.arguments);
    // The reply is addressed to the name that the caller gave: "/1" becomes "/1/onResult".
    response.set_content(writeAmfPacket({message.response + "/onResult", "null", AmfValue::ofText(answer)}),
                         std::string(AMF_CONTENT_TYPE));
}

} // namespace zumbary

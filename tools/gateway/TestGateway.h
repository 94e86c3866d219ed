// Serves a GameServer over real HTTP and AMF on loopback, on threads of its own, along with profile
// pictures and "/banner.png". It can be told to fail in the ways that a real gateway does.
//
//     TestGateway gateway;
//     gateway.server()->addPlayer("22", "Bea").scores[0] = 900;
//     gateway.misbehave("linkFacebook", TestGateway::Fault::Refuse);
#pragma once

#include "gateway/GameServer.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace httplib {
class Server;
struct Response;
} // namespace httplib

namespace zumbary {

class TestGateway final {
public:
    enum class Fault {
        Refuse,  // a well-formed refusal
        Stall,   // no answer until `behave` or `stop`
        Rubbish, // bytes that are no AMF
        HangUp,  // the line drops in the middle of the answer
    };

    struct Call {
        std::string method; // without "request."
        std::vector<std::string> arguments;

        bool operator==(const Call&) const = default;
    };

    // The server's state, locked for as long as this lives: keep no pointer into it while the game runs.
    struct LockedServer {
        std::unique_lock<std::mutex> lock;
        GameServer* server;

        GameServer* operator->() const { return server; }
    };

    static constexpr const char* EVERY_METHOD = "*";

    // Starts listening; with port 0, on any free one. `onCall` is told of each call, on the server's threads.
    explicit TestGateway(int port = 0, std::function<void(const Call&)> onCall = {});
    ~TestGateway();

    // The scheme and host to give the game.
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    // Goes off the air and comes back at the same address, with its state.
    void stop();
    void start();

    LockedServer server() { return {std::unique_lock(m_mutex), &m_server}; }
    // Every call so far, also those that it failed.
    std::vector<Call> calls() const;
    std::vector<std::string> methodsCalled() const;

    // Both hold until `behave`, and the calls that they meet change nothing on the server.
    void misbehave(const std::string& method, Fault fault);
    void answerWith(const std::string& method, std::string text);
    // Answers properly again, beginning with the stalled calls.
    void behave();

private:
    void handleCall(const std::string& packet, httplib::Response& response);
    std::optional<Fault> faultOf(const std::string& method) const;

    int m_port;
    std::function<void(const Call&)> m_onCall;
    std::unique_ptr<httplib::Server> m_http;
    std::thread m_thread;

    mutable std::mutex m_mutex; // guards all that follows
    std::condition_variable m_changed;
    bool m_stopping = false;
    GameServer m_server;
    std::vector<Call> m_calls;
    std::map<std::string, Fault> m_faults;
    std::map<std::string, std::string> m_cannedAnswers;
};

} // namespace zumbary

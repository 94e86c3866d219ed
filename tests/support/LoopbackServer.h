// A real HTTP server on a free loopback port, which hands every request to one function on a thread of
// its own.
#pragma once

#include <httplib.h>

#include <future>

namespace zumbary {

class LoopbackServer final {
public:
    explicit LoopbackServer(const httplib::Server::Handler& handler) {
        m_server.Get(".*", handler).Post(".*", handler);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        // To stop a server before it runs has no effect.
        while (!m_server.is_running())
            std::this_thread::yield();
    }
    ~LoopbackServer() {
        m_closing.set_value();
        m_server.stop();
    }

    std::string url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    // For a handler to call: it holds the answer back for as long as the server lives.
    void stall() const { m_closed.wait(); }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::promise<void> m_closing;
    std::shared_future<void> m_closed = m_closing.get_future();
    std::jthread m_thread;
};

} // namespace zumbary

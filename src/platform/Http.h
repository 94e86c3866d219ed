// Web requests that never block a frame. Only http and https addresses are fetched, certificates are
// checked, and every request ends: with an answer, or with an error when it fails or passes a limit.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace zumbary {

struct HttpRequest {
    enum class Method { Get, Head, Post };

    std::string url;
    Method method = Method::Get;
    std::string contentType;
    std::string body;
    double timeoutSeconds = 20;
    std::size_t maxBytes = 8 << 20; // Of the answer's body.
};

struct HttpResponse {
    int status = 0; // 0 if no whole answer came.
    std::string body;
    std::string error; // Empty only with a status of success.

    bool ok() const { return error.empty(); }
};

class Http {
public:
    virtual ~Http() = default;

    virtual void send(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
};

} // namespace zumbary

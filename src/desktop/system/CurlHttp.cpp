/*
 * Runs web requests without holding up the caller. send() puts a Transfer on a list and start()
 * hands its easy handle to one shared multi handle; poll() then drives them and reports the ended
 * ones, while awaitNewRequests() drives them in a blocking loop. A transfer ends through end()
 * with libcurl's result or through fail() with a reason; both just record the response, and the
 * callback runs later, from poll(). libcurl holds raw pointers into a Transfer, so it must stay at
 * one address while its handle is in use, which the nodes of a std::list guarantee.
 */
#include "desktop/system/CurlHttp.h"

#include "platform/WebAddress.h"

#include <curl/curl.h>

#include <algorithm>

namespace zumbary {

namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr const char* PROTOCOLS = "http,https";

// With the colon in the prefix, a longer host name that merely begins with localhost does not
// match, and neither does an address without a port.
bool isLoopback(std::string_view address) {
    return address.starts_with("http://127.0.0.1:") || address.starts_with("http://localhost:");
}

} // namespace

struct CurlHttp::Multi {
    Multi() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        handle = curl_multi_init();
    }
    ~Multi() {
        // The global cleanup has to come last, after the multi handle is gone.
        curl_multi_cleanup(handle);
        curl_global_cleanup();
    }

    CURLM* handle;
};

struct CurlHttp::Transfer {
    // Without the removal, the connection of an abandoned request would be kept for the next one.
    ~Transfer() {
        // Null if start() never ran, as for an address that send() refused.
        if (multi)
            curl_multi_remove_handle(multi, easy);
        // Both calls accept null. The header list goes last because the easy handle points to it
        // and does not own it.
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    // Returning fewer bytes than were offered makes libcurl stop with CURLE_WRITE_ERROR, which
    // end() words as too large an answer. With maxBytes at 1000 and 900 held, a piece of 100 still
    // fits and one of 101 ends the transfer.
    static std::size_t receive(char* bytes, std::size_t, std::size_t size, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (transfer.response.body.size() + size > transfer.request.maxBytes)
            return 0;
        transfer.response.body.append(bytes, size);
        return size;
    }

    void fail(std::string reason) {
        // Replaces the whole response, so a partly received body does not reach the callback.
        response = {.error = std::move(reason)};
        ended = true;
    }

    void end(CURLcode result) {
        if (result != CURLE_OK)
            return fail(result == CURLE_WRITE_ERROR ? "the answer is too large" : curl_easy_strerror(result));
        // Must be a long: curl_easy_getinfo() writes through an untyped pointer.
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // The body is kept along with the error: a 404 arrives with its status, its page and a
        // reason.
        if (status / 100 != 2)
            response.error = "HTTP status " + std::to_string(status);
        ended = true;
    }

    HttpRequest request;
    std::function<void(HttpResponse)> done;
    double deadline = 0;
    HttpResponse response;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    bool ended = false;
    bool awaited = false;
};

CurlHttp::CurlHttp(const Clock& clock) : m_clock(clock) {}

// Members are destroyed in reverse order, so the transfers take their handles out of the multi
// handle before it is cleaned up. Requests still on the list are dropped without a callback.
CurlHttp::~CurlHttp() = default;

void CurlHttp::send(HttpRequest request, std::function<void(HttpResponse)> done) {
    Transfer& transfer = m_transfers.emplace_back();
    transfer.deadline = m_clock.steadySeconds() + request.timeoutSeconds;
    transfer.request = std::move(request);
    transfer.done = std::move(done);
    // A refused address also waits for poll(), so the callback does not run inside send().
    if (isWebAddress(transfer.request.url))
        start(transfer);
    else
        transfer.fail("it is not an http or https address");
}

void CurlHttp::start(Transfer& transfer) {
    if (!m_multi)
        m_multi = std::make_unique<Multi>();
    const HttpRequest& request = transfer.request;
    transfer.multi = m_multi->handle;
    CURL* easy = transfer.easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Redirects are held to the same two schemes as the first address.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    // Keeps libcurl from using signals for its timeouts, which would not go well with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Giving up on a request must not wait for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // On a kept connection that has died, libcurl sends a request again, and a gift would be given twice.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    if (isLoopback(request.url))
        curl_easy_setopt(easy, CURLOPT_PROXY, "");

    switch (request.method) {
    case HttpRequest::Method::Get:
        // Get alone follows redirects. For Head and Post a 302 is the final answer, and end()
        // reports it as an error.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        break;
    case HttpRequest::Method::Head: curl_easy_setopt(easy, CURLOPT_NOBODY, 1L); break;
    case HttpRequest::Method::Post:
        transfer.headers = curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
        // The explicit size lets the body contain zero bytes. libcurl does not copy the body, so
        // it has to stay untouched in transfer.request until the transfer is over.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        break;
    }
    if (const CURLMcode result = curl_multi_add_handle(m_multi->handle, easy); result != CURLM_OK)
        transfer.fail(curl_multi_strerror(result));
}

void CurlHttp::progress() {
    if (!m_multi)
        return;
    int left = 0;
    curl_multi_perform(m_multi->handle, &left);
    while (const CURLMsg* message = curl_multi_info_read(m_multi->handle, &left))
        if (message->msg == CURLMSG_DONE)
            std::ranges::find(m_transfers, message->easy_handle, &Transfer::easy)->end(message->data.result);
}

void CurlHttp::poll() {
    if (m_transfers.empty())
        return;
    // Comes before the deadline check, so an answer that is already here counts even if the time
    // has just run out.
    progress();
    std::list<Transfer> ended;
    for (auto next = m_transfers.begin(); next != m_transfers.end();) {
        // Steps on before the splice, which moves this node to the other list; an iterator left on
        // it would carry on there.
        const auto transfer = next++;
        if (!transfer->ended && m_clock.steadySeconds() >= transfer->deadline)
            transfer->fail("no answer came in time");
        if (transfer->ended)
            ended.splice(ended.end(), m_transfers, transfer);
    }
    // The ended transfers are on a list of their own by now, so a callback may call send() without
    // disturbing the loop.
    for (Transfer& transfer : ended)
        transfer.done(std::move(transfer.response));
}

bool CurlHttp::awaitNewRequests(std::chrono::milliseconds patience) {
    // Keeps each wait short, so that the limit is checked often even if nothing arrives.
    constexpr int LONGEST_WAIT_MS = 10;
    const auto anyRunning = [this] {
        return std::ranges::any_of(m_transfers, [](const Transfer& each) { return !each.ended && !each.awaited; });
    };
    if (!anyRunning())
        return true;

    const auto limit = std::chrono::steady_clock::now() + patience;
    for (progress(); anyRunning() && std::chrono::steady_clock::now() < limit; progress())
        curl_multi_poll(m_multi->handle, nullptr, 0, LONGEST_WAIT_MS, nullptr);
    const bool allEnded = !anyRunning();
    // Marks the unfinished ones too, so a stalled request holds up one call and not the next as
    // well. Their callbacks are still left to poll().
    for (Transfer& transfer : m_transfers)
        transfer.awaited = true;
    return allEnded;
}

} // namespace zumbary

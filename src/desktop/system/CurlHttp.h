// Web requests through libcurl's multi interface, moved along once a frame. Time limits are measured
// on the platform's clock, so on a virtual clock a stalled request times out in virtual time.
#pragma once

#include "platform/Clock.h"
#include "platform/Http.h"

#include <chrono>
#include <list>
#include <memory>
#include <string_view>

namespace zumbary {

class CurlHttp final : public Http {
public:
    explicit CurlHttp(const Clock& clock);
    ~CurlHttp() override;

    void send(HttpRequest request, std::function<void(HttpResponse)> done) override;
    // Reports the requests that have ended, in the order in which they were sent.
    void poll();
    // Blocks until the requests sent since the last call have ended. False if the real time ran out first.
    bool awaitNewRequests(std::chrono::milliseconds patience);

private:
    struct Multi;
    struct Transfer;

    void start(Transfer& transfer);
    void progress();

    const Clock& m_clock;
    std::unique_ptr<Multi> m_multi; // Made for the first request: an offline game never pays for it.
    std::list<Transfer> m_transfers;
};

} // namespace zumbary

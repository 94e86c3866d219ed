// A test gateway with all that a server can offer (friends, scores, gifts, messages of each kind, a new version),
// which changes its mood at random: it behaves, fails one call or all of them in some way, or goes off the air.
#pragma once

#include "engine/Random.h"
#include "gateway/TestGateway.h"

namespace zumbary {

class FickleServer final {
public:
    // The player and the friends whom the server knows, for the social network's stand-in.
    static std::string_view socialFile();

    explicit FickleServer(std::uint64_t seed);

    std::string url() const { return m_gateway.url(); }
    // Tells what it has changed to.
    std::string changeMood();
    void behave();

private:
    void sendGift();

    Random m_random;
    TestGateway m_gateway;
    bool m_onAir = true;
};

} // namespace zumbary

/*
 * Fills a test gateway's server with random data, then switches its behaviour on request. The
 * constructor sets up friends, messages and a version; changeMood() adds a gift, restores good
 * behaviour and then draws a new mood. All draws come from m_random, so adding or moving one
 * changes what a seed gives.
 */
#include "playtest/monkey/FickleServer.h"

#include "catalogue/Constants.h"

#include <nlohmann/json.hpp>

namespace zumbary {

namespace {

using Fault = TestGateway::Fault;

// These ids must agree with socialFile(), which repeats them as text.
constexpr const char* PLAYER_ID = "100";
constexpr std::array FRIEND_IDS{"11", "22", "33"};

constexpr std::array FAULTS{Fault::Refuse, Fault::Rubbish, Fault::HangUp};
constexpr std::array NONSENSE{"",
                              "null",
                              "[]",
                              "{}",
                              R"({"success": true})",
                              R"({"success": true, "data": [7, {}]})",
                              "<html>Bad gateway</html>"};

// Returns a copy of a random element. The table must not be empty.
template <class Table>
auto pick(Random& random, const Table& table) {
    return table[random.below(std::ssize(table))];
}

std::string messagesInRandomOrder(Random& random, const std::string& url) {
    const std::array<nlohmann::json, 4> kinds{{
        {{"type", "standard"}, {"message", "Welcome back"}},
        {{"type", "banner"}, {"url", url + "/banner.png"}},
        {{"type", "yesno"},
         {"message", "Visit us?"},
         {"yes", "Sure"},
         {"no", "Later"},
         {"link", "https://example.org/"}},
        {{"type", "promo"}, {"title", "Sale"}, {"message", "Shop now?"}, {"yes", "Go"}, {"link", "shop-coins"}},
    }};
    // Nine messages, with ids 3 to 11. Their kinds are drawn independently, so one may repeat or
    // be left out.
    nlohmann::json messages;
    for (int id = 3; id < 12; ++id) {
        messages.push_back(pick(random, kinds));
        messages.back()["id"] = id;
    }
    return messages.dump();
}

} // namespace

std::string_view FickleServer::socialFile() {
    return R"({"id": "100", "name": "Ada", "friends": [{"id": "11", "name": "Ben"}, {"id": "22", "name": "Cy"},
                                                       {"id": "33", "name": "Di"}]})";
}

FickleServer::FickleServer(std::uint64_t seed) : m_random(seed) {
    const TestGateway::LockedServer server = m_gateway.server();
    for (const std::string id : FRIEND_IDS) {
        GameServer::Account& account = server->addPlayer(id, "Friend " + id);
        account.level = m_random.below(2 * Constants::LEVELS_PER_ISLAND);
        for (int level = 0; level < Constants::NUM_LEVELS; ++level)
            account.scores[level] = m_random.below(9000);
    }
    server->linkBonus = 500;
    server->messages = messagesInRandomOrder(m_random, url());
    // About one seed in four offers a version one above the installed one.
    server->latestVersion = Constants::CURRENT_VERSION_INSTALLED + (m_random.below(4) == 0 ? 1 : 0);
}

void FickleServer::sendGift() {
    const std::string sender = pick(m_random, FRIEND_IDS);
    const int amount = pick(m_random, std::array{-1, 20, 100});
    m_gateway.server()->gifts.push_back({PLAYER_ID, sender, "Friend " + sender, m_random.below(2), amount});
}

void FickleServer::behave() {
    m_gateway.behave();
    // exchange() gives the old state, so the gateway is started only if changeMood() had stopped
    // it.
    if (!std::exchange(m_onAir, true))
        m_gateway.start();
}

std::string FickleServer::changeMood() {
    sendGift();
    // Comes before the draw, so that a gateway off the air is started again whatever the new mood.
    behave();

    // Half the time, or if no method has been called, a fault hits all methods; otherwise it hits
    // one of those called.
    const std::vector<std::string> called = m_gateway.methodsCalled();
    const std::string method =
        called.empty() || m_random.below(2) == 0 ? TestGateway::EVERY_METHOD : pick(m_random, called);
    // Out of 100 draws, 55 behave, 20 fail, 13 talk nonsense, 3 stall and 9 go off the air. A draw
    // of 80 is past 55 and 75 but under 88, so it talks nonsense.
    const int mood = m_random.below(100);
    if (mood < 55)
        return "behaves";
    if (mood < 75) {
        m_gateway.misbehave(method, pick(m_random, FAULTS));
        return "fails " + method;
    }
    if (mood < 88) {
        m_gateway.answerWith(method, pick(m_random, NONSENSE));
        return "talks nonsense to " + method;
    }
    // Seldom, for a stall is the one fault that costs real time.
    if (mood < 91) {
        m_gateway.misbehave(method, Fault::Stall);
        return "stalls " + method;
    }
    m_gateway.stop();
    m_onAir = false;
    return "is off the air";
}

} // namespace zumbary

/*
 * Sends calls over real HTTP to a local gateway and records what comes back. Each call travels as
 * an AMF packet to serve, which picks its behaviour from the method name, and the result or fault
 * ends up as text in outcomes once frames are stepped. The same server also answers the
 * reachability monitor, whose requests are told apart by not being POST.
 */
#include "engine/io/Amf.h"
#include "engine/io/ReachabilityMonitor.h"
#include "engine/io/RemotingConnection.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace zumbary {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// The gateway answers each call in the way that its method names.
class RemotingTest : public EngineFixture {
protected:
    void serve(const httplib::Request& request, httplib::Response& response) {
        if (request.method != "POST") {
            if (silent)
                server->stall();
            // The monitor counts the server as available on this status too: an answer matters,
            // not its success.
            response.status = 405;
            return;
        }
        EXPECT_EQ(request.get_header_value("Content-Type"), "application/x-amf");
        const AmfMessage call = readAmfPacket(request.body).at(0);
        // By default the last argument is echoed, under the response name that the caller chose,
        // so an answer can be matched to its call.
        AmfMessage answer{call.response + "/onResult", "null", call.body.items.back()};
        if (call.target == "fault")
            answer = {call.response + "/onStatus",
                      "null",
                      {.type = AmfValue::Type::Object, .items = {AmfValue::ofText("No such method", "description")}}};
        if (call.target == "stranger")
            answer.target = "/999/onResult";
        if (call.target == "huge")
            answer.body.text.resize(9 << 20);
        if (call.target == "stall")
            server->stall();
        // The body of a crash is still a well-formed answer, so the status alone must turn it into
        // a fault.
        response.status = call.target == "crash" ? 500 : 200;
        response.body = writeAmfPacket(answer);
        if (call.target == "cut")
            response.body.pop_back();
    }

    void call(RemotingConnection& through, const std::string& method, const std::string& argument = "x") {
        through.call(method, {"first", argument},
                     {[this](const std::string& result) { outcomes.push_back(result); },
                      [this](const std::string& reason) { outcomes.push_back("fault: " + reason); }});
    }

    // Atomic because the test changes it while the server's handler reads it.
    std::atomic<bool> silent = false;
    // The handler reads silent and the connection needs the server's address, so these members
    // must stay in this order. Being optional lets a test shut the server down midway.
    std::optional<LoopbackServer> server{std::in_place, std::bind_front(&RemotingTest::serve, this)};
    RemotingConnection connection{server->url("/gateway")};
    std::vector<std::string> outcomes;
};

TEST_F(RemotingTest, ResultsComeOnTheNextFrameInTheOrderOfTheCalls) {
    // The large answer takes longer than the small one after it, yet must be delivered first.
    const std::string large(2'000'000, 'j');
    call(connection, "echo", large);
    connection.call("echo", {"nobody listens"});
    call(connection, "echo", "small");
    EXPECT_TRUE(outcomes.empty());
    step();
    EXPECT_TRUE(outcomes == (std::vector<std::string>{large, "small"}));
}

TEST_F(RemotingTest, EveryKindOfFailureReachesTheFaultReceiver) {
    for (const char* method : {"fault", "crash", "cut", "stranger", "huge"})
        call(connection, method);
    step();
    // The five answers must be in before the server goes. The wording of the last fault comes from
    // the failed connection, so just its prefix is compared.
    server.reset();
    call(connection, "echo");
    step();
    EXPECT_THAT(outcomes, ElementsAre("fault: No such method", "fault: HTTP status 500",
                                      "fault: the packet is cut short", "fault: the packet holds no answer to the call",
                                      "fault: the answer is too large", StartsWith("fault: ")));
}

TEST_F(RemotingTest, AStalledCallTimesOutInGameTimeAndHoldsNoOtherUp) {
    call(connection, "stall");
    call(connection, "echo");
    // The time limit lies between 19 and 21. The echo was called second but does not wait for the
    // stalled call ahead of it.
    wait(19);
    EXPECT_THAT(outcomes, ElementsAre("x"));
    wait(2);
    EXPECT_THAT(outcomes, ElementsAre("x", "fault: no answer came in time"));
}

TEST_F(RemotingTest, ADestroyedConnectionReportsNothing) {
    {
        RemotingConnection brief(server->url());
        call(brief, "echo");
    }
    wait(1);
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(RemotingTest, TheMonitorReportsTheFirstFindingAndEachChange) {
    std::vector<bool> reports;
    const ReachabilityMonitor monitor(server->url(), [&](bool available) { reports.push_back(available); });
    const ReachabilityMonitor unset("", [](bool) { ADD_FAILURE(); });
    // Long enough for repeated checks, which must add no report while the finding stays the same.
    wait(70);
    EXPECT_THAT(reports, ElementsAre(true));

    silent = true;
    ASSERT_TRUE(waitUntil([&] { return !monitor.available(); }));
    // Reset only after the monitor has noticed the silence; otherwise the outage could pass unseen
    // and the false would be lacking.
    silent = false;
    wait(6);
    EXPECT_THAT(reports, ElementsAre(true, false, true));
}

} // namespace
} // namespace zumbary

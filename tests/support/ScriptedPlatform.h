// A platform whose social network and share sheet answer nothing by themselves: the test says what the
// person does, and when.
#pragma once

#include "headless/HeadlessPlatform.h"

namespace zumbary {

// Notes each request in `asked` as a short text and returns, so a test can check both what was
// asked and in which order.
struct ScriptedNetwork final : SocialNetwork {
    void initialise(const std::string&, Listener newListener) override { listener = std::move(newListener); }
    bool isAuthenticated() const override { return authenticated; }
    void authenticate(const std::string&) override { asked.emplace_back("login"); }
    void logout() override {}
    void requestProfile() override { asked.emplace_back("profile"); }
    void requestFriends(bool playersOnly) override { asked.emplace_back(playersOnly ? "players" : "friends"); }
    void showFeedDialog(const FeedPost& post) override { asked.push_back("post " + post.name); }
    void showRequestDialog(const Invitation& invitation) override { asked.push_back("invite " + invitation.title); }

    // Runs the listener within the call, so its effects are there on return. `initialise` must
    // have come first, since an empty function throws when called.
    void report(SocialReport report, const SocialData& data = {}) const { listener(report, data); }

    Listener listener;
    bool authenticated = false;
    std::vector<std::string> asked;
};

// Showing the sheet only stores the callback, and a second showing replaces the first one's. The
// test calls `report` to end it.
struct ScriptedSheet final : ShareSheet {
    bool isAvailable() const override { return true; }
    void show(const std::string&, std::function<void(ShareReport)> done) override { report = std::move(done); }

    std::function<void(ShareReport)> report;
};

struct ScriptedPlatform final : HeadlessPlatform {
    using HeadlessPlatform::HeadlessPlatform;
    SocialNetwork* socialNetwork() override { return supported ? &network : nullptr; }
    ShareSheet* shareSheet() override { return supported ? &sheet : nullptr; }

    // Read at each request for a service, so a test can withdraw both of them midway.
    bool supported = true;
    ScriptedNetwork network;
    ScriptedSheet sheet;
};

} // namespace zumbary

// Stand-ins for the four outside services, switched on by `--social FILE`. They play a person who
// agrees to everything and picks every friend, answer a frame later as the real ones would, and log
// what they were asked to send. Nothing leaves the machine.
//
// The file: {"id": "100", "name": "Ada", "friends": [{"id": "200", "name": "Ben"}]}
#pragma once

#include "platform/Platform.h"

#include <filesystem>

namespace zumbary {

class LocalServices final : public SocialNetwork, public ShareSheet, public GameService, public Analytics {
public:
    // Throws std::runtime_error, naming the file, if it is not as above.
    LocalServices(Platform& platform, const std::filesystem::path& file);

    void initialise(const std::string& appId, Listener listener) override;
    bool isAuthenticated() const override { return m_authenticated; }
    void authenticate(const std::string& readPermissions) override;
    void logout() override;
    void requestProfile() override;
    void requestFriends(bool playersOnly) override;
    void showFeedDialog(const FeedPost& post) override;
    void showRequestDialog(const Invitation& invitation) override;

    bool isAvailable() const override { return true; }
    void show(const std::string& text, std::function<void(ShareReport)> done) override;

    bool isSignedIn() const override { return m_signedIn; }
    void signIn(std::function<void(bool)> done) override;
    void unlockAchievement(const std::string& id) override;
    void submitScore(const std::string& leaderboardId, double score) override;

    void beginTracking(const std::string& apiKey) override;
    void endTracking() override;
    void setUser(const std::string& id) override;
    void logEvent(const std::string& name, const AnalyticsParameters& parameters) override;

private:
    void later(std::function<void()> answer);
    void report(SocialReport kind, SocialData data = {});
    void answerRequest(SocialData data);
    void finishDialog(SocialData data);

    Platform& m_platform;
    std::string m_id;
    std::string m_name;
    std::vector<std::string> m_friends;
    Listener m_listener = [](SocialReport, const SocialData&) {};
    bool m_authenticated = false;
    bool m_signedIn = false;
};

} // namespace zumbary

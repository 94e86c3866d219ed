// The social network's extension. Every request is answered later by a report to the one listener.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zumbary {

enum class SocialReport {
    LoginSucceeded,
    LoggedOut,
    LoginCancelled,
    LoginFailed,
    RequestAnswered,
    RequestFailed,
    ReadPermissionsRefused,
    SessionInvalidated,
    DialogCancelled,
    DialogFailed,
    DialogFinished,
};

// What comes with RequestAnswered and DialogFinished.
struct SocialData {
    std::optional<std::string> id;    // The own profile has one; a friend list has none.
    std::string name;                 // Of the own profile.
    std::vector<std::string> friends; // The ids of a friend list.
    std::vector<std::string> to;      // The ids chosen in the request dialog.
};

struct FeedPost {
    std::string name;
    std::string caption;
    std::string message;
    std::string description;
    std::string link;
    std::string picture;
};

struct Invitation {
    std::string title;
    std::string message;
};

class SocialNetwork {
public:
    using Listener = std::function<void(SocialReport, const SocialData&)>;

    virtual ~SocialNetwork() = default;

    virtual void initialise(const std::string& appId, Listener listener) = 0;
    virtual bool isAuthenticated() const = 0;
    // The permissions are separated by commas.
    virtual void authenticate(const std::string& readPermissions) = 0;
    virtual void logout() = 0;

    virtual void requestProfile() = 0;
    virtual void requestFriends(bool playersOnly) = 0;
    virtual void showFeedDialog(const FeedPost& post) = 0;
    virtual void showRequestDialog(const Invitation& invitation) = 0;
};

} // namespace zumbary

// The social network: logging in, the player's profile and friends, feed posts and requests to friends.
// Callers poll the finished flags. A request made while logged out logs in first; one that is dropped on
// the way, as on a device without the network, is finished and not successful, so no poll waits for ever.
#pragma once

#include "engine/Instance.h"
#include "engine/tween/Timer.h"
#include "model/services/Outcome.h"
#include "platform/SocialNetwork.h"

namespace zumbary {

class FacebookConnection final : public Instance<FacebookConnection>, private Owner {
public:
    // Gets the social ids of the friends chosen. Wrap it in its owner's `weak`.
    using InviteCallback = std::function<void(const std::vector<std::string>& friends)>;

    struct Profile {
        std::string id;
        std::string name;
    };

    // To be set before `initialise`
    std::string FACEBOOK_APP_ID;
    std::string FACEBOOK_APP_PERMISSIONS;

    static void initialise();
    static bool isSupported() { return get().state() != FACEBOOK_STATE_UNSUPPORTED; }

    static void login();
    static void requestProfile();
    static void requestFacebookFriends(bool playersOnly = false);
    static void share(FeedPost post);
    // `onDone` is called only if the dialog is finished, not if it is cancelled or fails.
    static void inviteFriends(std::string title, std::string message, InviteCallback onDone = {});

    static bool isLoginFinished() { return get().m_login != Outcome::Pending; }
    static bool isLoginSuccessful() { return get().m_login == Outcome::Succeeded; }
    static bool isProfileFinished() { return get().m_profile != Outcome::Pending; }
    static bool isProfileSuccessful() { return get().m_profile == Outcome::Succeeded; }
    static bool isFriendFinished() { return get().m_friends != Outcome::Pending; }
    static bool isFriendSuccessful() { return get().m_friends == Outcome::Succeeded; }
    // Of the feed dialog and the request dialog alike
    static bool isPostFinished() { return get().m_post != Outcome::Pending; }
    static bool isPostSuccessful() { return get().m_post == Outcome::Succeeded; }

    // What the last successful requests brought
    static const Profile& oFacebookData() { return get().m_ownProfile; }
    static const std::vector<std::string>& oFacebookFriends() { return get().m_friendIDs; }

private:
    enum State { FACEBOOK_STATE_UNSUPPORTED = -1, FACEBOOK_STATE_NONE, FACEBOOK_STATE_LOGGED_IN };
    enum RequestKind {
        FACEBOOK_REQUEST_NONE,
        FACEBOOK_REQUEST_LOGIN,
        FACEBOOK_REQUEST_POST,
        FACEBOOK_REQUEST_PROFILE,
        FACEBOOK_REQUEST_FRIENDS,
        FACEBOOK_REQUEST_INVITE
    };

    struct Request {
        RequestKind kind = FACEBOOK_REQUEST_NONE;
        Callback send; // what follows the login, if anything
    };

    State state() const;
    void start(Request request);
    void setOutcome(RequestKind kind, Outcome outcome);
    void dropWaitingRequest();
    void onReport(SocialReport report, const SocialData& data);
    void onLoginSucceeded();
    void onLoginFailed();
    void onRequestAnswered(const SocialData& data);

    bool m_loggedIn = false;
    Request m_waitingForLogin; // only the latest
    Timer m_delayedRequest{*this};
    InviteCallback callback;
    Outcome m_login = Outcome::Pending;
    Outcome m_profile = Outcome::Pending;
    Outcome m_friends = Outcome::Pending;
    Outcome m_post = Outcome::Pending;
    Profile m_ownProfile;
    std::vector<std::string> m_friendIDs;
};

} // namespace zumbary

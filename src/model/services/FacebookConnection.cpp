/*
 * Sends requests to the social network, logging in first where needed, and turns its reports into
 * the outcomes that callers poll. Profile, friend, post and invitation requests go through start,
 * which sends at once or parks the request in m_waitingForLogin and calls login. Reports come back
 * through onReport: a login sends the parked request, a failed one marks it failed. The handler is
 * registered in initialise, which therefore has to come before any request.
 */
#include "model/services/FacebookConnection.h"

#include "catalogue/Settings.h"
#include "model/ThePlatform.h"

namespace zumbary {
namespace {

// The request dialog cannot open until the login's own has gone.
constexpr double INVITE_DELAY_AFTER_LOGIN = 0.1;

// Requires that the platform has a network. initialise and login check this first, and requests
// are sent only once a login is established.
SocialNetwork& network() {
    return *thePlatform().socialNetwork();
}

} // namespace

// The missing network is tested before m_loggedIn, so an unsupported device can never count as
// logged in.
FacebookConnection::State FacebookConnection::state() const {
    if (!thePlatform().socialNetwork())
        return FACEBOOK_STATE_UNSUPPORTED;
    return m_loggedIn ? FACEBOOK_STATE_LOGGED_IN : FACEBOOK_STATE_NONE;
}

void FacebookConnection::initialise() {
    if (!isSupported())
        return;
    FacebookConnection& self = get();
    network().initialise(self.FACEBOOK_APP_ID, self.weak([&self](SocialReport report, const SocialData& data) {
        self.onReport(report, data);
    }));
    if (Constants::FACEBOOK_LOGOUTONINIT && network().isAuthenticated())
        network().logout();
}

void FacebookConnection::login() {
    FacebookConnection& self = get();
    self.m_login = Outcome::Pending;
    // start parks its request before calling login, and the placeholder must not overwrite it.
    if (self.m_waitingForLogin.kind == FACEBOOK_REQUEST_NONE)
        self.m_waitingForLogin.kind = FACEBOOK_REQUEST_LOGIN;
    // This branch and the next finish before login returns. A session the network already holds
    // counts as a success without authenticating again.
    if (!isSupported())
        self.onLoginFailed();
    else if (network().isAuthenticated())
        self.onLoginSucceeded();
    else
        network().authenticate(self.FACEBOOK_APP_PERMISSIONS);
}

void FacebookConnection::requestProfile() {
    get().start({FACEBOOK_REQUEST_PROFILE, [] { network().requestProfile(); }});
}

void FacebookConnection::requestFacebookFriends(bool playersOnly) {
    get().start({FACEBOOK_REQUEST_FRIENDS, [playersOnly] { network().requestFriends(playersOnly); }});
}

// The callback is cleared because feed and request dialogs end in the same report; an earlier
// invitation's callback would otherwise be called for this post.
void FacebookConnection::share(FeedPost post) {
    get().start({FACEBOOK_REQUEST_POST, [post = std::move(post)] {
                     get().callback = nullptr;
                     network().showFeedDialog(post);
                 }});
}

void FacebookConnection::inviteFriends(std::string title, std::string message, InviteCallback onDone) {
    // The callback is installed only when the dialog is about to open, so an invitation dropped
    // while waiting for login leaves none behind.
    const auto show = [invitation = Invitation{std::move(title), std::move(message)}, onDone = std::move(onDone)] {
        get().callback = onDone;
        network().showRequestDialog(invitation);
    };
    get().start({FACEBOOK_REQUEST_INVITE, show});
}

void FacebookConnection::start(Request request) {
    dropWaitingRequest();
    // Must follow the drop. If a profile request is already waiting and another comes, the drop
    // sets m_profile to Failed and this sets it back to Pending; the other way round, the new
    // request would look failed while still under way.
    setOutcome(request.kind, Outcome::Pending);
    if (state() == FACEBOOK_STATE_LOGGED_IN) {
        request.send();
    } else {
        // Parked before login, which may succeed or fail at once and then looks for it here.
        m_waitingForLogin = std::move(request);
        login();
    }
}

void FacebookConnection::setOutcome(RequestKind kind, Outcome outcome) {
    switch (kind) {
    case FACEBOOK_REQUEST_POST:
    case FACEBOOK_REQUEST_INVITE: m_post = outcome; break;
    case FACEBOOK_REQUEST_PROFILE: m_profile = outcome; break;
    case FACEBOOK_REQUEST_FRIENDS: m_friends = outcome; break;
    case FACEBOOK_REQUEST_LOGIN: // It goes on for whatever takes its place.
    case FACEBOOK_REQUEST_NONE: break;
    }
}

// With nothing waiting the kind is FACEBOOK_REQUEST_NONE, and no outcome changes.
void FacebookConnection::dropWaitingRequest() {
    setOutcome(std::exchange(m_waitingForLogin, {}).kind, Outcome::Failed);
}

void FacebookConnection::onReport(SocialReport report, const SocialData& data) {
    switch (report) {
    case SocialReport::LoginSucceeded: onLoginSucceeded(); break;
    case SocialReport::LoginCancelled:
    case SocialReport::LoginFailed: onLoginFailed(); break;
    case SocialReport::LoggedOut: m_loggedIn = false; break;
    case SocialReport::RequestAnswered: onRequestAnswered(data); break;
    // The report is not matched to a request, so profile and friends are both marked, whichever
    // was asked for.
    case SocialReport::RequestFailed: m_profile = m_friends = Outcome::Failed; break;
    case SocialReport::DialogCancelled:
    case SocialReport::DialogFailed:
        m_post = Outcome::Failed;
        callback = nullptr;
        break;
    case SocialReport::DialogFinished:
        m_post = Outcome::Succeeded;
        // Taken out before the call, so it runs once and may itself start another invitation
        // without losing the new callback.
        if (const InviteCallback onDone = std::exchange(callback, nullptr))
            onDone(data.to);
        break;
    case SocialReport::ReadPermissionsRefused:
    case SocialReport::SessionInvalidated: break;
    }
}

void FacebookConnection::onLoginSucceeded() {
    m_loggedIn = true;
    m_login = Outcome::Succeeded;
    // Emptied before sending, so that a later login cannot send the same request again.
    const Request request = std::exchange(m_waitingForLogin, {});
    if (request.kind == FACEBOOK_REQUEST_INVITE)
        m_delayedRequest.start(INVITE_DELAY_AFTER_LOGIN, request.send);
    else if (request.send)
        request.send();
}

void FacebookConnection::onLoginFailed() {
    m_loggedIn = false;
    m_login = Outcome::Failed;
    dropWaitingRequest();
}

void FacebookConnection::onRequestAnswered(const SocialData& data) {
    // Only the presence of an id tells a profile answer from a list of friends.
    if (data.id) {
        m_ownProfile = {*data.id, data.name};
        m_profile = Outcome::Succeeded;
    } else {
        m_friendIDs = data.friends;
        m_friends = Outcome::Succeeded;
    }
}

} // namespace zumbary

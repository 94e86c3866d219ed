#include "model/services/FacebookConnection.h"

#include "catalogue/Settings.h"
#include "model/ThePlatform.h"

namespace zumbary {
namespace {

// The request dialog cannot open until the login's own has gone.
constexpr double INVITE_DELAY_AFTER_LOGIN = 0.1;

SocialNetwork& network() {
    return *thePlatform().socialNetwork();
}

} // namespace

void FacebookConnection::initialise() {
    if (!isSupported())
        return;
    FacebookConnection& self = get();
    network().initialise(
        Constants::ZUMBARY_FACEBOOK_APP_ID,
        self.weak([&self](SocialReport report, const SocialData& data) { self.onReport(report, data); }));
    if (Constants::FACEBOOK_LOGOUTONINIT && network().isAuthenticated())
        network().logout();
}

bool FacebookConnection::isSupported() {
    return thePlatform().socialNetwork() != nullptr;
}

void FacebookConnection::login() {
    FacebookConnection& self = get();
    self.m_login = Outcome::Pending;
    if (!isSupported())
        self.onLoginFailed();
    else if (network().isAuthenticated())
        self.onLoginSucceeded();
    else
        network().authenticate(Constants::ZUMBARY_FACEBOOK_APP_PERMISSIONS);
}

void FacebookConnection::requestProfile() {
    get().start({&get().m_profile, [] { network().requestProfile(); }});
}

void FacebookConnection::requestFacebookFriends(bool playersOnly) {
    get().start({&get().m_friends, [playersOnly] { network().requestFriends(playersOnly); }});
}

void FacebookConnection::share(FeedPost post) {
    get().start({&get().m_post, [post = std::move(post)] {
                     get().callback = nullptr;
                     network().showFeedDialog(post);
                 }});
}

void FacebookConnection::inviteFriends(std::string title, std::string message, InviteCallback onDone) {
    const auto show = [invitation = Invitation{std::move(title), std::move(message)}, onDone = std::move(onDone)] {
        get().callback = onDone;
        network().showRequestDialog(invitation);
    };
    get().start({&get().m_post, show, INVITE_DELAY_AFTER_LOGIN});
}

void FacebookConnection::start(Request request) {
    dropWaitingRequest();
    *request.outcome = Outcome::Pending;
    if (m_loggedIn) {
        request.send();
    } else {
        m_waitingForLogin = std::move(request);
        login();
    }
}

void FacebookConnection::dropWaitingRequest() {
    if (const std::optional<Request> dropped = std::exchange(m_waitingForLogin, std::nullopt))
        *dropped->outcome = Outcome::Failed;
}

void FacebookConnection::onReport(SocialReport report, const SocialData& data) {
    switch (report) {
    case SocialReport::LoginSucceeded: onLoginSucceeded(); break;
    case SocialReport::LoginCancelled:
    case SocialReport::LoginFailed: onLoginFailed(); break;
    case SocialReport::LoggedOut: m_loggedIn = false; break;
    case SocialReport::RequestAnswered: onRequestAnswered(data); break;
    case SocialReport::RequestFailed: m_profile = m_friends = Outcome::Failed; break;
    case SocialReport::DialogCancelled:
    case SocialReport::DialogFailed:
        m_post = Outcome::Failed;
        callback = nullptr;
        break;
    case SocialReport::DialogFinished:
        m_post = Outcome::Succeeded;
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
    const std::optional<Request> request = std::exchange(m_waitingForLogin, std::nullopt);
    if (request && request->delayAfterLogin > 0)
        m_delayedRequest.start(request->delayAfterLogin, request->send);
    else if (request)
        request->send();
}

void FacebookConnection::onLoginFailed() {
    m_loggedIn = false;
    m_login = Outcome::Failed;
    dropWaitingRequest();
}

void FacebookConnection::onRequestAnswered(const SocialData& data) {
    if (data.id) {
        m_ownProfile = {*data.id, data.name};
        m_profile = Outcome::Succeeded;
    } else {
        m_friendIDs = data.friends;
        m_friends = Outcome::Succeeded;
    }
}

} // namespace zumbary

/*
 * Runs one attempt to link an account as two polls in a row: m_login waits for the network login,
 * then m_link waits for the link that the screen controller was asked for. Neither step blocks;
 * each poll calls back when its condition holds. The outcome is read from the state that
 * ServerQuery keeps, which linkResult() turns into a Result or nothing. Final outcomes pass
 * through end(), while a link given up on is reported straight from link(), which then goes on
 * polling.
 */
#include "dialogs/SocialConnect.h"

#include "catalogue/TextLibrary.h"
#include "engine/display/DisplayObject.h"
#include "model/profile/ZumbaryPlayer.h"
#include "model/server/ServerQuery.h"
#include "model/services/FacebookConnection.h"
#include "ui/Requests.h"

namespace zumbary {

SocialConnect::SocialConnect(DisplayObject& host, std::function<void(Result)> onEnded, Pace pace)
    : m_host(host), m_onEnded(std::move(onEnded)), m_pace(pace), m_login(host), m_link(host, LINK_INTERVAL) {}

void SocialConnect::start(Callback onLoggedIn) {
    // A link poll left from an earlier attempt could otherwise report its result in the middle of
    // the new login.
    m_link.cancel();
    FacebookConnection::login();
    m_login.startAfter(m_pace.login, FacebookConnection::isLoginFinished, [this, onLoggedIn = std::move(onLoggedIn)] {
        // A failed login ends the attempt here: `onLoggedIn` is not called and no link is
        // requested.
        if (!FacebookConnection::isLoginSuccessful())
            return end(Result::Failed);
        if (onLoggedIn)
            onLoggedIn();
        link();
    });
}

void SocialConnect::link() {
    ServerQuery::beginLinkAttempt();
    requestFacebookLink(m_host);
    // Giving up also settles the wait, so the callback below cannot take a result for granted.
    const auto settled = [] { return linkResult() || ServerQuery::state().linkGivenUp; };
    m_link.startAfter(m_pace.link, settled, [this] {
        // The dialog offers another try, but a late answer to this one is still welcome.
        if (!linkResult() && !ZumbaryPlayer::RetInstance().isLinked())
            m_onEnded(Result::Failed);
        // The second wait ignores linkGivenUp and ends on a real result only. If one was there
        // already, this poll is what delivers it, so both cases share one way out through end().
        m_link.start([] { return linkResult().has_value(); }, [this] { end(*linkResult()); });
    });
}

// Empty while the link is undecided.
std::optional<SocialConnect::Result> SocialConnect::linkResult() {
    const ServerQuery::State& state = ServerQuery::state();
    switch (state.facebookLinkState) {
    case ServerQuery::STATE_FACEBOOK_LINK_SUCCESS: return Result::Linked;
    case ServerQuery::STATE_FACEBOOK_LINK_FAILURE: return Result::Failed;
    case ServerQuery::STATE_FACEBOOK_LINK_ALREADYEXISTS:
        // An existing account needs the player's answer first. Cancelling decides it at once, but
        // after a confirmation the link stays undecided until the details have been retrieved as
        // well.
        if (state.stateYesNoStatus == ServerQuery::STATE_YESNO_CANCEL)
            return Result::Declined;
        // An account of which the server holds no copy is retrieved without any details.
        if (state.stateYesNoStatus == ServerQuery::STATE_YESNO_CONFIRM && state.detailsRetrieved)
            return Result::Retrieved;
        return std::nullopt;
    default: return std::nullopt;
    }
}

void SocialConnect::end(Result result) {
    if (result == Result::Failed)
        showMessage(m_host, TextLibrary::FACEBOOK_MESSAGE_COULDNOTCONNECT);
    m_onEnded(result);
}

} // namespace zumbary

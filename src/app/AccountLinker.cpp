#include "app/AccountLinker.h"

#include "app/MenuController.h"
#include "catalogue/Constants.h"
#include "model/profile/ZumbaryPlayer.h"
#include "model/server/ServerQuery.h"
#include "model/services/FacebookConnection.h"
#include "ui/Requests.h"

namespace zumbary {
namespace {

constexpr int FACEBOOK_TIMEOUT_TOTAL = 20; // Looks at the link's state, after the first.
constexpr double RETRIEVAL_TIME_LIMIT = 7;

std::ptrdiff_t queriesAheadOfLink() {
    const std::vector<Query>& queue = ZumbaryPlayer::RetInstance().getServerQueries();
    return std::ranges::find(queue, QUERY_TYPE_LINKFACEBOOK.str(), &Query::query) - queue.begin();
}

} // namespace

AccountLinker::AccountLinker(MenuController& controller)
    : m_controller(controller), m_calls(&controller), m_step(m_calls), m_friends(m_calls), m_giveUp(m_calls, [this] {
          reportRetrieveFailure();
      }) {
    // The holding pop-up lies over the pause dialog, and stays until the link has ended.
    exemptFromPause(m_calls);
}

void AccountLinker::linkFacebook() {
    m_giveUp.cancel();
    ServerQuery::beginLinkAttempt();
    showHolding(m_controller, TextLibrary::FACEBOOK_MESSAGE_RETRIEVING);
    FacebookConnection::requestProfile();
    m_step.start(FacebookConnection::isProfileFinished, [this] { checkForFacebookProfile(); });
}

void AccountLinker::checkForFacebookProfile() {
    const auto& profile = FacebookConnection::oFacebookData();
    if (!FacebookConnection::isProfileSuccessful() || profile.id.empty() || profile.name.empty()) {
        reportRetrieveFailure();
        return;
    }
    m_socialId = profile.id;
    facebookLinkTimeout = 0;
    ZumbaryPlayer::RetInstance().setPlayerName(profile.name);
    ServerQuery::sendLinkFacebook(profile.id, profile.name);
    m_queriesAhead = queriesAheadOfLink();
    m_giveUp.start(HOLDING_TIME_LIMIT);
    m_step.start([this] { return linkSettled(); }, [this] { checkForFBLinkSuccess(); });
}

// The queries ahead of the link go out a second apart. The count is for a server that does not answer,
// so it starts afresh whenever one of them has left. Even so, the wait ends with the holding pop-up.
bool AccountLinker::linkSettled() {
    if (const auto ahead = queriesAheadOfLink(); ahead < m_queriesAhead) {
        m_queriesAhead = ahead;
        facebookLinkTimeout = 0;
    }
    return ServerQuery::state().facebookLinkState != ServerQuery::STATE_FACEBOOK_LINK_WAITING ||
           ++facebookLinkTimeout > FACEBOOK_TIMEOUT_TOTAL;
}

void AccountLinker::checkForFBLinkSuccess() {
    m_giveUp.cancel();
    switch (ServerQuery::state().facebookLinkState) {
    case ServerQuery::STATE_FACEBOOK_LINK_SUCCESS:
        finish();
        checkForFacebookFriends();
        // The link may have brought a bonus.
        if (BasicMenu* screen = m_controller.screen())
            screen->updateCoins();
        break;
    case ServerQuery::STATE_FACEBOOK_LINK_ALREADYEXISTS:
        showQuestion(m_controller, ZumbaryPlayer::RetInstance().GetPlayerSaveData().sPlayerName + " " +
                                       TextLibrary::FACEBOOK_MESSAGE_EXISTING_ACCOUNT);
        m_step.start(questionAnswered, [this] { checkRetrieveAccountConfirmation(); });
        break;
    default: reportRetrieveFailure();
    }
}

void AccountLinker::checkRetrieveAccountConfirmation() {
    if (!questionConfirmed()) {
        finish();
        ZumbaryPlayer::RetInstance().setFacebookID("");
        return;
    }
    const ServerQuery::State& state = ServerQuery::state();
    ZumbaryPlayer::RetInstance().setFacebookID(m_socialId);
    ServerQuery::sendRetrieveExistingAccount();
    m_giveUp.start(RETRIEVAL_TIME_LIMIT);
    m_step.startAfter(
        Poll::USUAL_INTERVAL, [&state] { return state.detailsRetrieved || state.retrievedAccountDetails; },
        [this] { checkForRetrieveAccountSuccess(); });
}

void AccountLinker::checkForRetrieveAccountSuccess() {
    // A link begun in a dialog has the screen rebuilt when that closes; one begun on the title has no dialog.
    if (Constants::initialFBLogin)
        m_controller.clearOverlay();
    finish();
}

void AccountLinker::finish() {
    m_step.cancel();
    m_giveUp.cancel();
    Constants::initialFBLogin = false;
    hideHolding(m_controller);
}

void AccountLinker::reportRetrieveFailure() {
    finish();
    ServerQuery::state().linkGivenUp = true;
    showMessage(m_controller, TextLibrary::FACEBOOK_MESSAGE_COULDNOTCONNECT);
}

void AccountLinker::checkForFacebookFriends() {
    FacebookConnection::requestFacebookFriends(true);
    m_friends.start(FacebookConnection::isFriendFinished, [] {
        if (!FacebookConnection::isFriendSuccessful())
            return;
        std::string list;
        for (const std::string& id : FacebookConnection::oFacebookFriends())
            list += " " + id;
        ServerQuery::sendFacebookFriendList(list);
    });
}

} // namespace zumbary

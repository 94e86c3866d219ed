/*
 * Sets up the board and the Connect button, then asks the server for the lists if the player is
 * linked. A request is followed by repeated checks until the answer arrives or the attempts run
 * out. Connecting leads into the same request, directly or after a wait for the friends. Lists
 * reach the board through the level's save data, whether they are new or kept.
 */
#include "dialogs/LeaderboardPanel.h"

#include "catalogue/TextLibrary.h"
#include "dialogs/Leaderboard.h"
#include "dialogs/Overlay.h"
#include "model/levels/LevelData.h"
#include "model/profile/ZumbaryPlayer.h"
#include "model/server/ServerQuery.h"
#include "model/services/FacebookConnection.h"
#include "ui/FBIncentive.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace zumbary {
namespace {

constexpr double CONNECT_Y = 400;
constexpr SocialConnect::Pace CONNECT_PACE{.login = 0, .link = SocialConnect::LINK_INTERVAL};
constexpr double FIRST_CHECK_DELAY = 0.5;
constexpr int MAX_CHECKS = 30;

int activeLevel() {
    return LevelData::RetInstance().iActiveLevel;
}

} // namespace

LeaderboardPanel::LeaderboardPanel()
    : m_board(add<Leaderboard>()),
      m_connectButton(add<FBIncentive>(TextLibrary::FACEBOOK_CONNECT)),
      m_connect(
          *this, [this](SocialConnect::Result result) { connectEnded(result); }, CONNECT_PACE) {
    m_board.Init();
    // Moves the board left by half its width, 400 units, to bring the panel's origin to the
    // middle.
    m_board.setX(-scaled(Leaderboard::LEADERBOARD_WIDTH / 2));
    placeAt(m_connectButton, scaled(0, CONNECT_Y));
    m_connectButton.setEnabled(FacebookConnection::isSupported());
    Overlay::onPress(m_connectButton, [this] { connect(); });
    refresh();
}

void LeaderboardPanel::connect() {
    // Hides the button while the attempt runs; connectEnded offers it again if no link comes of
    // it.
    offerConnect(false);
    m_connect.start();
}

void LeaderboardPanel::refresh() {
    // Leaves the button and the offline message as the constructor set them, both showing.
    if (!ZumbaryPlayer::RetInstance().isLinked())
        return;
    offerConnect(false);
    requestLists();
}

void LeaderboardPanel::offerConnect(bool offered) {
    m_connectButton.setVisible(offered);
    if (offered)
        m_board.showOfflineMessage();
    else
        m_board.hideOfflineMessage();
}

void LeaderboardPanel::connectEnded(SocialConnect::Result result) {
    // Results other than Linked and Retrieved ask for nothing here.
    offerConnect(!SocialConnect::isLinked(result));
    if (result == SocialConnect::Result::Linked)
        requestListsAfterFriends();
    else if (result == SocialConnect::Result::Retrieved)
        requestLists();
}

// The server knows no friends of a newly linked player until the screen controller has told it. That
// takes the controller one look to notice the link, and another to notice the network's answer.
void LeaderboardPanel::requestListsAfterFriends() {
    m_friends.startAfter(Poll::USUAL_INTERVAL, FacebookConnection::isFriendFinished,
                         [this] { delayedCall(*this, Poll::USUAL_INTERVAL, [this] { requestLists(); }); });
}

void LeaderboardPanel::requestLists() {
    ServerQuery::sendGetLeaderboards(activeLevel());
    delayedCall(*this, FIRST_CHECK_DELAY, [this] { checkForLists(); });
}

void LeaderboardPanel::checkForLists() {
    // Ends the checks even if the level turns out to have no lists to show.
    if (ServerQuery::state().leaderboardSuccess) {
        loadKeptLists();
        return;
    }
    // The first 29 fruitless checks only wait. The 30th turns to the kept lists; without any, the
    // count starts again from 0 and a new request goes out, so the checks go on for as long as
    // nothing can be shown.
    if (++piLeaderboardCheckCount >= MAX_CHECKS) {
        if (loadKeptLists())
            return;
        piLeaderboardCheckCount = 0;
        ServerQuery::sendGetLeaderboards(activeLevel());
    }
    delayedCall(*this, Poll::USUAL_INTERVAL, [this] { checkForLists(); });
}

bool LeaderboardPanel::loadKeptLists() {
    const LevelSaveData& level = ZumbaryPlayer::RetInstance().GetLevelSaveData(activeLevel());
    // The global list decides whether there is anything to show. The friends' list may be missing
    // on its own, and then that board is filled from an empty list.
    if (!level.globalLeaderboard)
        return false;
    m_board.LoadLeaderBoard(*level.globalLeaderboard, level.friendLeaderboard.value_or(LeaderboardList()));
    return true;
}

} // namespace zumbary

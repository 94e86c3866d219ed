// A leaderboard with all that it takes to fill it. For a linked player it asks the server for the
// active level's lists at once and waits for them; anyone else is offered the Connect button first.
// When no answer comes it falls back on the lists kept from last time, or else asks again. Its origin
// is the middle of its top edge.
#pragma once

#include "dialogs/SocialConnect.h"
#include "engine/display/Sprite.h"

namespace zumbary {

class Button;
class Leaderboard;

class LeaderboardPanel final : public Sprite {
public:
    LeaderboardPanel();

    // What the Connect button does.
    void connect();
    // Asks for the lists again, if the player is linked.
    void refresh();

private:
    void offerConnect(bool offered);
    void connectEnded(SocialConnect::Result result);
    void requestListsAfterFriends();
    void requestLists();
    void checkForLists();
    // False if the level has none.
    bool loadKeptLists();

    Leaderboard& m_board;
    Button& m_connectButton;
    SocialConnect m_connect;
    Poll m_friends{*this};
    int piLeaderboardCheckCount = 0; // Shared by all the requests that are being waited for.
};

} // namespace zumbary

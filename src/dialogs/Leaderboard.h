// The active level's best scores on two boards, the friends' and everybody's, of which two arrows
// choose one. It shows the lists that it is given, with the player's own best merged in, and never
// talks to the server. Its origin is its top left corner.
#pragma once

#include "engine/display/Sprite.h"
#include "model/profile/SaveData.h"

namespace zumbary {

class Image;
class ScrollContainer;
class TextField;

class Leaderboard final : public Sprite {
public:
    static constexpr int LEADERBOARD_FRIENDS = 0;
    static constexpr int LEADERBOARD_GLOBAL = 1;
    // Design units.
    static constexpr double LEADERBOARD_WIDTH = 800;
    static constexpr double LEADERBOARD_HEIGHT = 560;

    // The server may not have heard of the player's best yet. Those whom it beats move down for it, and
    // an older entry of the player's goes; if it beats nobody, the player is not added.
    static LeaderboardList withOwnBest(const LeaderboardList& list, const LeaderboardEntry& own);

    void Init(bool loggedIn = false);
    // Replaces the rows of both boards. Heading the friends earns "Numero Uno".
    void LoadLeaderBoard(const LeaderboardList& global, const LeaderboardList& friends);
    void hideOfflineMessage();
    void showOfflineMessage();

    int m_iActiveLeaderBoard = LEADERBOARD_FRIENDS;

private:
    struct Page {
        Image* tab = nullptr;
        ScrollContainer* rows = nullptr;
    };

    void switchToFriends() { switchTo(LEADERBOARD_FRIENDS); }
    void switchToGlobal() { switchTo(LEADERBOARD_GLOBAL); }
    void switchTo(int board);
    void fill(int board, const LeaderboardList& list, const std::string& ownName);

    std::array<Page, 2> m_pages;
    TextField* m_offlineMessage = nullptr;
};

} // namespace zumbary

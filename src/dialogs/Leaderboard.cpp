/*
 * Stacks two pages in the same place, each a tab picture with a scrolling list, and shows one at a
 * time. Init makes the pages and the offline message, so it must run before any other member
 * function. Loading merges the player's best for the active level into each list and then rebuilds
 * the rows of both pages, whichever is showing.
 */
#include "dialogs/Leaderboard.h"

#include "catalogue/Achievements.h"
#include "dialogs/Overlay.h"
#include "engine/display/Quad.h"
#include "engine/display/ScrollContainer.h"
#include "model/levels/LevelData.h"
#include "model/profile/ZumbaryPlayer.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

constexpr double WIDTH = Leaderboard::LEADERBOARD_WIDTH;
constexpr double HEIGHT = Leaderboard::LEADERBOARD_HEIGHT;

constexpr std::array<std::string_view, 2> TABS{"Friends_Tab_active", "Global_Tab_active"};
constexpr Point TAB_CENTRE{WIDTH / 2, 50};
constexpr double ARROW_DISTANCE = 280; // From the tab's centre.
constexpr Rect ROWS{0, 110, WIDTH, HEIGHT - 110};
constexpr Point PANE_CENTRE{WIDTH / 2, 315};
constexpr Rect OFFLINE_MESSAGE{0, 0, WIDTH, HEIGHT - 40};

constexpr double ENTRY_HEIGHT = 80;
// The three columns take 798 of the board's 800 units.
constexpr double ENTRY_RANK_WIDTH = 98;
constexpr double ENTRY_NAME_WIDTH = 500;
constexpr double ENTRY_SCORE_WIDTH = 200;
constexpr double ENTRY_TEXT_SIZE = 54;
constexpr double ENTRY_PADDING = 22;
constexpr double STRIPE_ALPHA = 0.07;

// The index is the row's place on the board and decides its stripe; the rank is the entry's own,
// counted from 0. A list that starts at rank 4 thus shows "5." in its top row.
void addRow(Sprite& board, int index, int rank, const LeaderboardEntry& entry, Colour colour) {
    Sprite& row = board.add<Sprite>();
    row.setY(scaled(index * ENTRY_HEIGHT));
    if (index % 2 == 0)
        row.add<Quad>(scaled(WIDTH), scaled(ENTRY_HEIGHT)).setAlpha(STRIPE_ALPHA);

    const auto addColumn = [&](double x, double width, const std::string& text, HAlign align) {
        addText(row, scaled(Rect{x, 0, width, ENTRY_HEIGHT}), text,
                colouredText(ENTRY_TEXT_SIZE, colour, {.hAlign = align}));
    };
    // Added as a long long, so that the highest int does not overflow.
    addColumn(0, ENTRY_RANK_WIDTH, std::to_string(rank + 1LL) + ".", HAlign::Right);
    addColumn(ENTRY_RANK_WIDTH + ENTRY_PADDING, ENTRY_NAME_WIDTH - ENTRY_PADDING, entry.name, HAlign::Left);
    addColumn(ENTRY_RANK_WIDTH + ENTRY_NAME_WIDTH, ENTRY_SCORE_WIDTH - ENTRY_PADDING, std::to_string(entry.score),
              HAlign::Right);
}

} // namespace

// Walks down the list, with shift saying how far the entries below have moved. Take Bea 900, Cy
// 500 and Ann 300 at ranks 0 to 2, and Ann's new best of 700. Bea stays, Ann goes in at 1 and Cy
// moves to 2; Ann's old entry is then dropped and shift returns to 0, so those below keep their
// ranks.
LeaderboardList Leaderboard::withOwnBest(const LeaderboardList& list, const LeaderboardEntry& own) {
    LeaderboardList merged;
    int shift = 0;
    bool placed = false;
    for (const auto& [rank, entry] : list) {
        const bool isOwn = entry.name == own.name;
        // A tie does not count as beaten, so an equal score stays ahead of the player's.
        const bool beaten = entry.score < own.score;
        // The sum is made in 64 bits before it is bounded, so a very high rank cannot overflow it.
        if (beaten && !placed)
            merged[boundedCount(std::int64_t{rank} + shift++)] = own;
        if (beaten && isOwn)
            --shift;
        else
            merged[boundedCount(std::int64_t{rank} + shift)] = entry;
        // An own entry that is at least as good also counts as placed, or the player would appear
        // a second time further down.
        placed = placed || beaten || isOwn;
    }
    return merged;
}

void Leaderboard::Init(bool loggedIn) {
    addCentred(*this, popupTexture("LeaderboardPane"), scaled(PANE_CENTRE));
    const Rect rows = scaled(ROWS);
    for (std::size_t board = 0; board < m_pages.size(); ++board) {
        m_pages[board] = {&addCentred(*this, popupTexture(TABS[board]), scaled(TAB_CENTRE)),
                          &add<ScrollContainer>(rows.width, rows.height)};
        m_pages[board].rows->setPosition(rows.x, rows.y);
    }
    // Both pages have just been made visible in the same place; this hides one.
    switchToFriends();

    // The arrows stand 280 either side of the tab's centre, at x 120 and 680.
    for (const auto& [picture, side] : {std::pair("leftarrow", -1), std::pair("rightarrow", 1)}) {
        Button& arrow = addPictureButton(*this, picture, scaled(TAB_CENTRE + Point{side * ARROW_DISTANCE, 0}));
        Overlay::onPress(
            arrow, [this] { m_iActiveLeaderBoard == LEADERBOARD_FRIENDS ? switchToGlobal() : switchToFriends(); });
    }

    // Added last, so that it lies over the boards.
    m_offlineMessage =
        &addText(*this, scaled(OFFLINE_MESSAGE), TextLibrary::LEADERBOARD_OFFLINE_MESSAGE, whiteText(52));
    m_offlineMessage->setVisible(!loggedIn);
}

void Leaderboard::LoadLeaderBoard(const LeaderboardList& global, const LeaderboardList& friends) {
    ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    const LeaderboardEntry own{player.GetPlayerSaveData().sPlayerName,
                               player.GetLevelSaveData(LevelData::RetInstance().iActiveLevel).iHighScore};
    const LeaderboardList amongFriends = withOwnBest(friends, own);
    fill(LEADERBOARD_GLOBAL, withOwnBest(global, own), own.name);
    fill(LEADERBOARD_FRIENDS, amongFriends, own.name);
    // The first entry of the merged list is the leader. An empty friends' list has none and earns
    // nothing.
    if (!amongFriends.empty() && amongFriends.begin()->second.name == own.name)
        player.SetAchievementProgress(this, AchievementRef::Numero_Uno, 1);
}

void Leaderboard::hideOfflineMessage() {
    m_offlineMessage->setVisible(false);
}

void Leaderboard::showOfflineMessage() {
    m_offlineMessage->setVisible(true);
}

// The board indexes the pages, so it must be one of the two LEADERBOARD constants.
void Leaderboard::switchTo(int board) {
    m_iActiveLeaderBoard = board;
    for (const Page& page : m_pages) {
        const bool shown = &page == &m_pages[board];
        page.tab->setVisible(shown);
        page.rows->setVisible(shown);
    }
}

void Leaderboard::fill(int board, const LeaderboardList& list, const std::string& ownName) {
    ScrollContainer& rows = *m_pages[board].rows;
    rows.content().removeChildren();
    int index = 0;
    for (const auto& [rank, entry] : list)
        addRow(rows.content(), index++, rank, entry, entry.name == ownName ? GOLD : WHITE);
    // A new list may be shorter than the old one and leave the scroll position beyond its end.
    rows.keepInRange();
}

} // namespace zumbary

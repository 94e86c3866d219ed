/*
 * Checks the rules of the board on small levels drawn as rows of letters, from the geometry of the
 * cells to scoring, honey, dealing and scrolling. Cells are numbered from the top left, 13 to a
 * row. A landing changes its board, so the order of calls within a test matters, and a test that
 * tries several outcomes from one position works on copies.
 */
#include "TextLevel.h"
#include "engine/Random.h"

#include <gmock/gmock.h>

#include <set>

namespace zumbary {
namespace {

using namespace Constants;
using testing::ElementsAre;

constexpr Projectile RED{FLOWER_TYPE_RED};

TEST(Cells, NeighboursAreTheCellsThatTouch) {
    // Cell 15 is row 1, column 2. Its column stands half a cell higher than those beside it, so
    // its side neighbours are in rows 0 and 1: 1 and 3, 14 and 16.
    EXPECT_THAT(std::vector<int>(neighboursOf(15).begin(), neighboursOf(15).end()), ElementsAre(2, 28, 14, 16, 1, 3));
    for (int a = 0; a < GRID_NUM_CELLS; ++a)
        for (int b = 0; b < GRID_NUM_CELLS; ++b) {
            const Point apart = cellCentre(a) - cellCentre(b);
            ASSERT_EQ(std::ranges::count(neighboursOf(a), b), a != b && std::hypot(apart.x, apart.y) < 100);
        }
}

TEST(Board, LoadsWhateverGridItIsGiven) {
    // The 42 comes out as red, cells past the end of a short grid are empty, and codes beyond the
    // board's 390 cells are ignored.
    const Board odd(ZumbaryLevel{.StartingGrid = {WAX_PLUG, 42, FLOWER_TYPE_CHAMELEON}});
    EXPECT_EQ(odd.startingFlowers(), 2);
    EXPECT_EQ(odd.GetNumWaxPlugs(), 1);
    EXPECT_EQ(odd.codeAt(1), FLOWER_TYPE_RED);
    EXPECT_FALSE(odd.isOccupied(3));
    EXPECT_EQ(odd.GetFlowerCollisionHeight(), 94);
    EXPECT_EQ(Board(ZumbaryLevel{.StartingGrid = std::vector(500, 0)}).startingFlowers(), 390);
}

TEST(Board, LandingsScoreAndEarnHoney) {
    struct Case {
        const char* what;
        std::vector<std::string_view> rows;
        int cell;
        Projectile projectile;
        std::size_t bombed, matched, dropped;
        int score, honey;
    };
    constexpr Projectile CHAMELEON{FLOWER_TYPE_YELLOW, POWERUP_CHAMELEON};
    const std::vector<std::string_view> slab{"BBBBBBB", "BBBBBBB", "BBB.#BB", "BBBBBBB", "BBBBBBB"};
    // Matches pay 10 for each of the first three flowers, then 11, 12 and so on: four make 41,
    // five 53 and eight 95. A dropped piece pays 20, wax included. A bombed flower pays 1 and a
    // wax plug 10, so the bomb's five flowers and one plug make 15, and the super bomb's seventeen
    // and one make 27.
    const Case cases[] = {
        {"a pair stays", {"R"}, 1, RED, 0, 0, 0, 0, 0},
        {"three", {"RR"}, 2, RED, 0, 3, 0, 30, 0},
        {"four", {"RRR"}, 3, RED, 0, 4, 0, 41, 0},
        {"eight", {"RRRRRRR"}, 7, RED, 0, 8, 0, 95, 0},
        {"gilded", {"RR"}, 2, {FLOWER_TYPE_RED, POWERUP_GILDEDFLOWER}, 0, 3, 0, 60, 0},
        {"wax parts a colour", {"R#R"}, 3, RED, 0, 0, 0, 0, 0},
        {"a chameleon clears two colours", {"RR.BB"}, 2, CHAMELEON, 0, 5, 0, 53, 0},
        {"a chameleon needs two of a colour", {"R.B"}, 1, CHAMELEON, 0, 0, 0, 0, 0},
        {"a chameleon links a colour", {"R*"}, 2, RED, 0, 3, 0, 30, 0},
        {"wax drops without honey", {"RR", "B", "#"}, 2, RED, 0, 3, 2, 70, 2},
        {"wax holds flowers up", {"#RR", "B"}, 3, RED, 0, 3, 0, 30, 0},
        {"landing in mid air", {"B"}, cellAt(3, 6), RED, 0, 0, 1, 20, 2},
        {"bomb", slab, cellAt(2, 3), {0, POWERUP_HONEYBOMB}, 6, 0, 0, 15, 0},
        {"super bomb", slab, cellAt(2, 3), {0, POWERUP_SUPERHONEYBOMB}, 18, 0, 0, 27, 0},
        {"a bomb at the wall cuts a tail off", {"BB", ".B", ".B"}, 13, {0, POWERUP_HONEYBOMB}, 3, 0, 1, 23, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board board(textLevel(c.rows));
        const Landing landing = board.land(c.cell, c.projectile);
        EXPECT_EQ(landing.bombed.size(), c.bombed);
        EXPECT_EQ(landing.matched.size(), c.matched);
        EXPECT_EQ(landing.dropped.size(), c.dropped);
        EXPECT_EQ(landing.m_iScoreAdded, c.score);
        EXPECT_EQ(landing.m_iHoneyAdded, c.honey);
        // In these cases a dropped flower earns 2 honey and dropped wax none.
        EXPECT_EQ(board.flowersDropped(), c.honey / 2);
    }
}

TEST(Board, GildedFlowersStayGildedUntilTheyLeave) {
    constexpr Projectile GILDED{FLOWER_TYPE_RED, POWERUP_GILDEDFLOWER};
    Board board(textLevel({"R"}));
    board.land(1, GILDED);
    // Two gilded flowers make the usual 30 into 90, where one makes it 60.
    EXPECT_EQ(board.land(2, GILDED).m_iScoreAdded, 90);
    // The same cells are filled again with plain flowers, to show that the gilding left with the
    // old ones.
    board.land(0, RED);
    board.land(1, RED);
    EXPECT_EQ(board.land(2, RED).m_iScoreAdded, 30);
}

TEST(Board, HoneyCellsPayWhenMatchedOrDroppedOnly) {
    Random random(1);
    Board board(textLevel({"RR...#", "B"}), false);
    const std::set<int> placed{board.AddHoneyCell(random), board.AddHoneyCell(random), board.AddHoneyCell(random)};
    EXPECT_THAT(placed, ElementsAre(0, 1, 13));
    EXPECT_EQ(board.AddHoneyCell(random), NO_CELL);

    // The first number counts the matched honey cells, and cell 13, which drops, brings the other
    // 2. The super bomb reaches all three honey cells and earns nothing.
    EXPECT_EQ(Board(board).land(2, RED).m_iHoneyAdded, 2 + 1 + 1);
    EXPECT_EQ(Board(board).land(2, {0, POWERUP_SUPERHONEYBOMB}).m_iHoneyAdded, 0);
    board.RemoveHoneyCell(0);
    EXPECT_EQ(board.land(2, RED).m_iHoneyAdded, 1 + 1 + 1);
    EXPECT_FALSE(board.hasHoneyCell(1));
}

TEST(Board, DealsOnlyColoursInPlay) {
    Random random(1);
    Board board(textLevel({"YY.B.*..#"}));
    const auto dealt = [&] {
        std::set<int> types;
        for (int i = 0; i < 100; ++i)
            types.insert(board.ChooseRandomType(random));
        return types;
    };
    EXPECT_THAT(dealt(), ElementsAre(FLOWER_TYPE_YELLOW, FLOWER_TYPE_BLUE, FLOWER_TYPE_CHAMELEON));
    for (int i = 0; i < 20; ++i) {
        const auto [current, next] = board.chooseFirstTypes(random);
        EXPECT_NE(current, next);
    }
    // This clears the yellows, and the bomb then takes the chameleon on cell 5. With only blue
    // left, the two first types have to be the same.
    board.land(2, {FLOWER_TYPE_YELLOW});
    board.land(6, {0, POWERUP_HONEYBOMB});
    EXPECT_EQ(board.chooseFirstTypes(random), std::pair(FLOWER_TYPE_BLUE, FLOWER_TYPE_BLUE));
    // The last blue goes, and with only wax on the board the deal falls back to red.
    board.land(2, {0, POWERUP_HONEYBOMB});
    EXPECT_THAT(dealt(), ElementsAre(FLOWER_TYPE_RED));
}

// Each clearing leaves one flower of its colour in hand, which lands as the next stray. That can go round for
// ever, but never has to, even without a swap.
TEST(Board, TheLastTwoColoursNeedNotTakeTurnsForEver) {
    constexpr Projectile BLUE{FLOWER_TYPE_BLUE};
    Board board(textLevel({"RR....B"}));
    board.land(2, RED);

    Board hanging = board;
    hanging.land(cellAt(1, 6), RED);
    hanging.land(5, BLUE);
    hanging.land(4, BLUE);
    EXPECT_EQ(hanging.flowersLeft(), 0) << "a stray that hangs from the other colour falls with it";

    board.land(0, RED);
    // Cells 0 and 6 hold two colours, but the red stray does not count yet.
    EXPECT_EQ(board.coloursInPlay(), 1);
    // Cell 12 stays apart, while 7 and 8 clear together with 6. That leaves red on 0 and blue on
    // 12.
    for (const int cell : {12, 7, 8})
        board.land(cell, BLUE);
    EXPECT_EQ(board.coloursInPlay(), 2) << "a blue flower put aside keeps its colour in the deal";
}

TEST(Board, ContactAndLandingCell) {
    const Board board(textLevel({"..R"}));
    const Point flower = cellCentre(2);
    // The reach is 94, and exactly 94 is not yet contact.
    EXPECT_EQ(board.GetProjectileCollision(flower + Point{0, 94}), NO_CELL);
    EXPECT_EQ(board.GetProjectileCollision(flower + Point{0, 93.9}), 2);
    EXPECT_EQ(board.GetProjectileCollision(flower + Point{-93.9, 0}), 2);
    EXPECT_EQ(board.GetClosestGridSlot(cellCentre(4, 6) + Point{0, 47}), cellAt(4, 6))
        << "a tie goes to the lower index";
    // The 65 codes fill rows 0 to 4, so there is no free cell close to row 2.
    EXPECT_EQ(Board(ZumbaryLevel{.StartingGrid = std::vector(65, 0)}).GetClosestGridSlot(cellCentre(2, 6)), NO_CELL);
}

TEST(Board, ScrollsBackAsItThinsOut) {
    ZumbaryLevel level = textLevel({"B", "B", "Y", "Y", "R", "R"});
    EXPECT_EQ(Board(level).scrollToStart(), 0);

    level.iScrollMinVisibleRows = 3;
    Board board(level);
    EXPECT_EQ(board.scrollToStart(), 3);
    EXPECT_EQ(board.scrollBack(), 0);

    Random random(1);
    for (int i = 0; i < 3; ++i)
        EXPECT_GE(rowOf(board.AddHoneyCell(random)), 3);

    Board emptied = board;
    emptied.land(cellAt(3, 1), {FLOWER_TYPE_YELLOW});
    // Only rows 0 and 1 are left, and the board goes back by the whole 3 that it was scrolled at
    // the start.
    EXPECT_EQ(emptied.scrollBack(), 3);

    board.land(cellAt(6, 0), RED);
    // Four rows are left. Three of them on screen means a scroll of 1, which is 2 back from 3.
    EXPECT_EQ(board.scrollBack(), 2);
    EXPECT_EQ(board.GetRowsOnScreen(), 3);
}

} // namespace
} // namespace zumbary

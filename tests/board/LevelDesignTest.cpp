// What the tutorials, the introductions and the achievements need of the real levels. How hard the levels
// are is held by `zumbary-playtest levels --check`.

#include "levelc/LevelSource.h"
#include "playtest/levels/Simulator.h"

#include <gmock/gmock.h>

#include <cmath>

namespace zumbary {
namespace {

using namespace Constants;

const std::vector<LevelSource>& allLevels() {
    static const std::vector<LevelSource> levels = readLevelFolder(ZUMBARY_LEVEL_SOURCES);
    return levels;
}

const ZumbaryLevel& level(int id) {
    return allLevels()[id].level;
}

// Plays of a level, out of twenty, that achieve something.
int playsThat(int id, bool (*achieves)(const PlayResult&), Strategy strategy = chooseMove) {
    int count = 0;
    for (int seed = 0; seed < 20; ++seed)
        count += achieves(simulatePlay(level(id), SKILLED_PLAYER, seed, strategy)) ? 1 : 0;
    return count;
}

TEST(LevelDesign, ATapOnOrNearEachTutorialHandMatchesAndDrops) {
    const std::pair<Point, int> lessons[] = {{{214, 1058}, FLOWER_TYPE_YELLOW}, {{734, 1058}, FLOWER_TYPE_RED}};
    // The last is where the hands are on 1080 x 1350 devices, whose speech bubble is smaller than the others'.
    const Point slips[] = {{0, 0}, {-50, 0}, {50, 0}, {0, -62}, {0, 62}, {114, 87}};
    // A device's design height sets the flower's speed.
    for (const double designHeight : {1800, 1920, 1976, 2048, 2272}) {
        for (const Point slip : slips) {
            Board board(level(0));
            const Turn turn{.barY = BOARD_VISIBLE_HEIGHT - 1, .speed = flightSpeed(designHeight)};
            for (const auto& [hand, colour] : lessons) {
                const Point aim = hand + slip - launcherPivot(turn.barY);
                const int cell = fireAt(board, turn, std::atan2(aim.x, -aim.y)).finish(board, FRAME_SECONDS).cell;
                const Landing landing = board.land(cell, {colour});
                EXPECT_FALSE(landing.matched.empty() || landing.dropped.empty())
                    << designHeight << ": " << slip.x << ", " << slip.y;
            }
            EXPECT_GT(board.flowersLeft(), 0);
        }
    }
}

TEST(LevelDesign, TheSecondLevelOutlastsItsLessonsAndDropsFlowers) {
    EXPECT_EQ(playsThat(1, [](const PlayResult& play) { return play.shots > 5 && play.flowersDropped > 0; }), 20);
}

TEST(LevelDesign, NoveltiesComeOneAtATime) {
    const auto firstWith = [](bool (*has)(const ZumbaryLevel&)) {
        return static_cast<int>(std::ranges::find_if(allLevels(), has, &LevelSource::level) - allLevels().begin());
    };
    // The two tutorials, then the introductions of the five power-ups.
    std::vector<int> lessons{0, 1, 3, 10, 12, 14, 16};
    lessons.push_back(firstWith([](const ZumbaryLevel& l) { return l.iMinHoneyCells > 0; }));
    lessons.push_back(firstWith([](const ZumbaryLevel& l) { return Board(l).GetNumWaxPlugs() > 0; }));
    lessons.push_back(firstWith([](const ZumbaryLevel& l) { return Board(l).scrollToStart() > 0; }));
    std::ranges::sort(lessons);
    EXPECT_EQ(std::ranges::adjacent_find(lessons), lessons.end());
    EXPECT_LT(lessons.back(), 2 * LEVELS_PER_ISLAND);
}

// Hits wax whenever it can, with a match if possible so as to keep the wax bare.
Move aimAtWax(const Board& board, const Turn& turn) {
    std::optional<Move> atWax;
    for (double angle = -LAUNCHER_MAX_ROTATION; angle < LAUNCHER_MAX_ROTATION; angle += DEGREE) {
        const Contact contact = fireAt(board, turn, angle).finish(board, FRAME_SECONDS);
        if (contact.hitWax && (!atWax || !board.matchFor(contact.cell, turn.current.m_iType).empty()))
            atWax = Move{.angle = angle};
    }
    return atWax ? *atWax : chooseMove(board, turn);
}

TEST(LevelDesign, TheFirstIslandOffersTheFeats) {
    constexpr int APPLE_BASKET = 2;
    constexpr int CHERRIES = 5;
    constexpr int FARM_GATE = 7;
    const auto speedy = [](const PlayResult& p) { return p.won && p.seconds < ACHIEVEMENT_SPEEDYBEE_TIME; };
    const auto hotShot = [](const PlayResult& p) { return p.won && p.shots <= ACHIEVEMENT_HOTSHOT_SHOTS; };
    const auto dropOut = [](const PlayResult& p) { return p.flowersDropped >= ACHIEVEMENT_DROPOUT_NUM; };
    const auto waxy = [](const PlayResult& p) { return p.waxShots >= ACHIEVEMENT_WAXY_COUNT; };
    EXPECT_GE(playsThat(APPLE_BASKET, speedy), 5);
    EXPECT_GE(playsThat(APPLE_BASKET, hotShot), 5);
    EXPECT_GE(playsThat(CHERRIES, dropOut), 5);
    EXPECT_GE(playsThat(FARM_GATE, waxy, aimAtWax), 1);
}

} // namespace
} // namespace zumbary

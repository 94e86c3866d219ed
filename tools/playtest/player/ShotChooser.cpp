#include "playtest/player/ShotChooser.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace zumbary {
namespace {

constexpr int SIDE_STEPS = 80;
constexpr double ANGLE_STEP = LAUNCHER_MAX_ROTATION / SIDE_STEPS;
constexpr int ANGLE_COUNT = 2 * SIDE_STEPS + 1;
// Even a perfect aim prefers the middle of a gap to its edge.
constexpr double LEAST_AIM_ERROR = 0.4 * DEGREE;

// What outcomes are worth, in rough numbers of flowers cleared.
constexpr double WORTH_OF_A_WIN = 50;
constexpr double WORTH_OF_A_LAST_COLOUR = 4;
constexpr double WORTH_OF_A_PAIR = 1;
constexpr double COST_OF_A_LOSS = 50;
constexpr double COST_OF_A_STRAY = 2;
constexpr double COST_OF_A_HANGER = 0.5;
constexpr double COST_OF_COVERING = 0.3; // for each flower of another colour that it touches
constexpr double COST_OF_A_SECOND = 0.6;
constexpr double COST_OF_A_SWAP = 2;

constexpr double angleOf(int index) {
    return (index - SIDE_STEPS) * ANGLE_STEP;
}

struct Path {
    int cell = NO_CELL;
    double seconds = 0;
};

using Paths = std::array<Path, ANGLE_COUNT>;

struct Aim {
    double angle = 0;
    double worth = -std::numeric_limits<double>::max();
};

Paths tracePaths(const Board& board, const Turn& turn) {
    Paths paths;
    for (int index = 0; index < ANGLE_COUNT; ++index) {
        Flight flight = fireAt(board, turn, angleOf(index));
        paths[index].cell = flight.finish(board, FRAME_SECONDS).cell;
        paths[index].seconds = flight.secondsFlown();
    }
    return paths;
}

double rowsAboveBar(const Board& board, const Turn& turn, double y) {
    return (turn.barY - y) / FLOWER_ROW_HEIGHT + board.scrollOffset();
}

// How badly something at that height crowds the launcher: hardly at all until the last few rows.
double danger(const Board& board, const Turn& turn, double y) {
    return 10 / (0.5 + std::max(0.0, rowsAboveBar(board, turn, y)));
}

double worthOfStaying(const Board& board, const Turn& turn, int cell) {
    const double y = cellCentre(cell).y;
    if (rowsAboveBar(board, turn, y) < 0.25)
        return -COST_OF_A_LOSS;
    bool pairs = false;
    int covered = 0;
    // A stray that hangs from a single colour will fall with it. Without this trick the last two colours
    // can take turns on the board for ever, each dealt once more than it takes to clear it.
    bool willFall = rowOf(cell) > 0;
    int holder = EMPTY_SLOT;
    for (const int next : neighboursOf(cell)) {
        const int code = board.codeAt(next);
        if (code == EMPTY_SLOT)
            continue;
        pairs = pairs || code == turn.current.m_iType;
        covered += isFlower(code) && code != turn.current.m_iType ? 1 : 0;
        willFall = willFall && isFlower(code) && (holder == EMPTY_SLOT || holder == code);
        holder = code;
    }
    const double worth = pairs ? WORTH_OF_A_PAIR : willFall ? -COST_OF_A_HANGER : -COST_OF_A_STRAY;
    return worth - covered * COST_OF_COVERING - danger(board, turn, y) / 2;
}

double worthOfLanding(const Board& board, const Turn& turn, int cell) {
    if (cell == NO_CELL)
        return 0;
    if (!turn.current.isBomb() && board.matchFor(cell, turn.current.placedCode()).empty())
        return worthOfStaying(board, turn, cell);

    Board after = board;
    after.land(cell, turn.current);
    if (after.flowersLeft() == 0)
        return WORTH_OF_A_WIN;
    double worth = board.flowersLeft() - after.flowersLeft();
    worth += WORTH_OF_A_LAST_COLOUR * std::max(0, board.coloursInPlay() - after.coloursInPlay());
    worth +=
        danger(board, turn, board.GetFlowerCollisionHeight()) - danger(board, turn, after.GetFlowerCollisionHeight());
    // Of two like matches, the one nearer the bar is the more urgent.
    return worth + danger(board, turn, cellCentre(cell).y) / 4;
}

Aim bestAim(const Board& board, const Turn& turn, const Paths& paths) {
    // Many angles end in the same cell, which is judged once. The last slot stands for a lost shot.
    std::array<std::optional<double>, GRID_NUM_CELLS + 1> judged;
    std::array<double, ANGLE_COUNT> worths;
    for (int index = 0; index < ANGLE_COUNT; ++index) {
        const auto [cell, seconds] = paths[index];
        std::optional<double>& worth = judged[cell == NO_CELL ? GRID_NUM_CELLS : cell];
        if (!worth)
            worth = worthOfLanding(board, turn, cell);
        worths[index] = *worth - seconds * COST_OF_A_SECOND;
    }

    const double spread = std::max(turn.aimError, LEAST_AIM_ERROR) / ANGLE_STEP;
    const int reach = static_cast<int>(std::ceil(2.5 * spread));
    std::vector<double> chances;
    for (int miss = -reach; miss <= reach; ++miss)
        chances.push_back(std::exp(-miss * miss / (2 * spread * spread)));
    const double total = std::accumulate(chances.begin(), chances.end(), 0.0);

    Aim best;
    for (int index = 0; index < ANGLE_COUNT; ++index) {
        double expected = 0;
        for (int miss = -reach; miss <= reach; ++miss)
            expected += chances[miss + reach] * worths[std::clamp(index + miss, 0, ANGLE_COUNT - 1)];
        if (expected / total > best.worth)
            best = {angleOf(index), expected / total};
    }
    return best;
}

} // namespace

Flight fireAt(const Board& board, const Turn& turn, double angle) {
    const Point pivot = launcherPivot(turn.barY + board.scrollOffset() * FLOWER_ROW_HEIGHT);
    return {launchPoint(pivot, angle), angle, turn.speed};
}

Move chooseMove(const Board& board, const Turn& turn) {
    const Paths paths = tracePaths(board, turn);
    const Aim kept = bestAim(board, turn, paths);
    if (turn.maySwap && turn.current.m_iPowerUpType == Constants::POWERUP_NONE && turn.next != turn.current.m_iType) {
        Turn other = turn;
        other.current.m_iType = turn.next;
        if (const Aim swapped = bestAim(board, other, paths); swapped.worth > kept.worth + COST_OF_A_SWAP)
            return {true, swapped.angle};
    }
    return {false, kept.angle};
}

} // namespace zumbary

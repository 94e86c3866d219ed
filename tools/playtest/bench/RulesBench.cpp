#include "engine/Random.h"
#include "model/board/Board.h"
#include "playtest/bench/Bench.h"

namespace zumbary {

namespace {

constexpr int FREE_ROW = Constants::GRID_NUM_ROWS - 1;
constexpr int ROUNDS = 200;

// Every cell but those of the last row holds a flower; a flower of each colour lands in each of those.
double microsecondsPerLanding(int colours) {
    const Board full(ZumbaryLevel{.StartingGrid = randomFlowers(FREE_ROW, colours)});

    int landings = 0;
    const double start = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
    for (int round = 0; round < ROUNDS; ++round) {
        for (int column = 0; column < Constants::GRID_NUM_COLUMNS; ++column) {
            for (int colour = 0; colour < colours; ++colour, ++landings)
                Board(full).land(cellAt(FREE_ROW, column), Projectile{colour});
        }
    }
    return (millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - start) * 1000 / landings;
}

} // namespace

std::vector<int> randomFlowers(int rows, int colours) {
    Random random(1);
    std::vector<int> grid(cellAt(rows, 0));
    std::ranges::generate(grid, [&] { return random.below(colours); });
    return grid;
}

void benchRules() {
    printFigure("landing_us", microsecondsPerLanding(4));
    printFigure("landing_clearing_all_us", microsecondsPerLanding(1));
}

} // namespace zumbary

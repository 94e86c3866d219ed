/*
 * Plays a level as a loop of turns on a virtual clock. A turn waits out the aim, asks the strategy
 * for a move, flies the flower and lands it; between turns the board may scroll and the next
 * flower comes up. Time passes through letBarRise(), which also brings the bar closer, or through
 * passTime() alone, which leaves the bar where it is. One Random serves honey cells, flowers and
 * aim, so the order of the draws is part of the result.
 */
#include "playtest/levels/Simulator.h"

#include "engine/Random.h"
#include "model/board/LevelRules.h"

#include <cmath>

namespace zumbary {
namespace {

// The flowers are dealt, and the honey cells' clock is started, this long before the bar moves.
constexpr double DEAL_TO_PLAY_SECONDS = 0.5;
// The slide into the cell is a tween that ends on a frame, and the next flower comes up a frame later.
constexpr double SLIDE_SECONDS = PROJECTILE_SLOTINTIME + FRAME_SECONDS;

// Good for a single run(), since clock, score and board are not reset. The level must outlive it.
class Play final {
public:
    Play(const ZumbaryLevel& level, const Skill& skill, std::uint64_t seed)
        : m_level(level),
          m_skill(skill),
          m_random(seed),
          m_board(level),
          m_barSeconds(level.iBarSpeed),
          m_swapsLeft(swapsFor(level, true)),
          m_honeyPlan(planHoneyCells(level, true, m_random)) {
        m_board.scrollToStart();
        std::tie(m_current, m_next) = m_board.chooseFirstTypes(m_random);
    }

    PlayResult run(Strategy strategy) {
        while (takeTurn(strategy))
            bringUpNextFlower();
        m_result.honey = std::min(m_result.honey, Constants::GAME_HONEY_CAPACITY);
        m_result.flowersDropped = m_board.flowersDropped();
        // Scrolling gives the bar time back, so a play can last longer than iBarSpeed; the medal
        // counts no more than that.
        if (m_result.won)
            m_result.medal = medalFor(m_board.startingFlowers(), std::min<double>(m_result.seconds, m_level.iBarSpeed));
        return m_result;
    }

private:
    // False once the level is over.
    bool takeTurn(Strategy strategy) {
        if (!letBarRise(m_skill.aimSeconds))
            return false;
        const Move move = strategy(m_board, turn());
        if (move.swapFirst) {
            std::swap(m_current, m_next);
            --m_swapsLeft;
            if (!letBarRise(2 * FLOWER_SWAP_TIME))
                return false;
        }

        const double angle = std::clamp(move.angle + aimSlip(), -LAUNCHER_MAX_ROTATION, LAUNCHER_MAX_ROTATION);
        // The turn is built anew, because a swap changes the flower and lets the bar rise after
        // the strategy has looked.
        Flight flight = fireAt(m_board, turn(), angle);
        const Contact contact = flight.finish(m_board, FRAME_SECONDS);
        ++m_result.shots;
        m_result.waxShots += contact.hitWax ? 1 : 0;
        if (!letBarRise(flight.secondsFlown() + SLIDE_SECONDS))
            return false;
        return contact.cell == NO_CELL || land(contact.cell);
    }

    bool land(int cell) {
        const Landing landing = m_board.land(cell, {m_current});
        m_score += landing.m_iScoreAdded;
        m_result.honey += landing.m_iHoneyAdded;
        // The landed flower may hang lower than the rest and meet the bar although no time has
        // passed. This comes before the win, so such a landing loses even if it fulfils the win
        // condition.
        if (barHasArrived())
            return false;
        m_result.won = CheckWinCondition(m_level, m_board, m_score);
        return !m_result.won;
    }

    void bringUpNextFlower() {
        if (const int rows = m_board.scrollBack(); rows > 0) {
            // The rows give the bar time back, up to its full time at most, and it stands still
            // while the board scrolls.
            m_barSeconds = std::min<double>(m_level.iBarSpeed, m_barSeconds + scrollSeconds(m_level, rows));
            passTime(BOARD_SCROLL_TIME);
        } else {
            letBarRise(FRAME_SECONDS);
        }
        m_current = std::exchange(m_next, m_board.ChooseRandomType(m_random));
    }

    // False if the bar meets the flowers meanwhile.
    bool letBarRise(double seconds) {
        passTime(seconds);
        m_barSeconds -= seconds;
        return !barHasArrived();
    }

    void passTime(double seconds) {
        m_result.seconds += seconds;
        for (int cell = 0; cell < GRID_NUM_CELLS; ++cell)
            if (m_board.hasHoneyCell(cell) && m_honeyExpiry[cell] <= m_result.seconds)
                m_board.RemoveHoneyCell(cell);
        // When the board takes no cell, the count stays and the next try comes an interval later.
        // A cell's life runs from the time it was due, so a long step does not prolong it.
        for (; m_honeyPlan.count > 0 && m_nextHoneyCell <= m_result.seconds; m_nextHoneyCell += m_honeyPlan.interval) {
            if (const int cell = m_board.AddHoneyCell(m_random); cell != NO_CELL) {
                m_honeyExpiry[cell] = m_nextHoneyCell + HONEY_LIFE_TIME;
                --m_honeyPlan.count;
            }
        }
    }

    bool barHasArrived() const { return barMeetsFlowers(m_board, barYAt(m_level, m_barSeconds)); }

    Turn turn() const {
        return {.barY = barYAt(m_level, m_barSeconds),
                .current = {m_current},
                .next = m_next,
                .maySwap = m_swapsLeft > 0,
                .aimError = m_skill.aimError};
    }

    // Normally distributed, by the Box-Muller transform.
    double aimSlip() {
        // With 1 - next(), a draw of 0 gives the logarithm of 1 and so no slip, where log(0) would
        // be infinite.
        const double radius = std::sqrt(-2 * std::log(1 - m_random.next()));
        return m_skill.aimError * radius * std::cos(2 * std::numbers::pi * m_random.next());
    }

    const ZumbaryLevel& m_level;
    Skill m_skill;
    // Declared before m_honeyPlan, which draws from it during construction.
    Random m_random;
    Board m_board;
    double m_barSeconds; // until the bar reaches the top
    int m_swapsLeft;
    HoneyCellPlan m_honeyPlan;
    double m_nextHoneyCell = HoneyCellPlan::FIRST_DELAY - DEAL_TO_PLAY_SECONDS;
    std::array<double, GRID_NUM_CELLS> m_honeyExpiry{};
    int m_current = 0;
    int m_next = 0;
    int m_score = 0;
    PlayResult m_result;
};

} // namespace

PlayResult simulatePlay(const ZumbaryLevel& level, const Skill& skill, std::uint64_t seed, Strategy strategy) {
    return Play(level, skill, seed).run(strategy);
}

} // namespace zumbary

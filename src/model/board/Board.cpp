/*
 * Keeps the grid of flowers and wax as an array of codes and works out what each landing does to
 * it. GetProjectileCollision and GetClosestGridSlot turn a point into an occupied or a free cell;
 * land then places or explodes the projectile, clears completed groups and drops what has lost its
 * hold, gathering cells, score and honey in one Landing. Removals go through remove, which keeps
 * the flower count and the marks in step with the grid. updateCurrentFlowers then refreshes the
 * colours that ChooseRandomType draws from. Scrolling changes only the row offset, not the grid.
 */
#include "model/board/Board.h"

#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace zumbary {
namespace {

constexpr int FLOWER_REMOVAL_SCORE = 10;
constexpr int FLOWER_ADDITIONAL_SCORE = 1;
constexpr int FLOWER_CEILIGN_SCORE = 20;
constexpr int FLOWER_BOMB_SCORE = 1;
constexpr int FLOWER_BOMB_SCORE_WAX = 10;

constexpr double LANDING_REACH = 1.5 * FLOWER_SIZE;
// The chameleon takes the slot after the last colour in the set of flowers in play.
constexpr int CHAMELEON_SLOT = Constants::NUM_FLOWER_TYPES;

// A code that means nothing is drawn as a red flower, so it has to play as one too.
int playableCode(int code) {
    const bool known = (code >= 0 && code < Constants::NUM_FLOWER_TYPES) || code == Constants::FLOWER_TYPE_CHAMELEON ||
                       !isFlower(code);
    return known ? code : Constants::FLOWER_TYPE_RED;
}

// The rows and columns, bounds included, that can hold a centre within `reach` of a point.
struct Window {
    int firstRow, lastRow, firstColumn, lastColumn;
};

inline Window windowAround(Point point, double reach) {
    // This runs for every frame of every traced flight, where casts are much cheaper than std::floor and
    // std::ceil. The bias keeps what is cast positive.
    constexpr int BIAS = 1000;
    // Rounds up, as `last` rounds down: 2.3 gives 1000 - 997 = 3, while 4.7 gives 1004 - 1000 = 4.
    // A window whose first bound exceeds its last is empty, and the loops over it do nothing.
    const auto first = [](double place) { return std::max(0, BIAS - static_cast<int>(BIAS - place)); };
    const auto last = [](double place, int count) {
        return std::min(count - 1, static_cast<int>(BIAS + place) - BIAS);
    };
    const Point p = point - cellCentre(0);
    return {first((p.y - reach - FLOWER_ROW_OFFSET) / FLOWER_ROW_HEIGHT),
            last((p.y + reach) / FLOWER_ROW_HEIGHT, Constants::GRID_NUM_ROWS),
            first((p.x - reach) / FLOWER_COLUMN_WIDTH),
            last((p.x + reach) / FLOWER_COLUMN_WIDTH, Constants::GRID_NUM_COLUMNS)};
}

double squaredLength(Point p) {
    return p.x * p.x + p.y * p.y;
}

// Spreads from cell to touching cell over the codes that `accepts`, emptying each cell as it is reached.
template <typename Codes, typename Test>
class Flood final {
public:
    // Works on the caller's codes in place, so pass a copy of the grid. The test must refuse
    // EMPTY_SLOT: that is what stops a cell from being reached twice and keeps the count within
    // the array.
    Flood(Codes& codes, Test accepts) : m_codes(codes), m_accepts(accepts) {}

    void spreadFrom(int start) {
        // The list of reached cells doubles as the queue. Starting at the present count lets a
        // further call add to the earlier result without walking it again.
        std::size_t next = m_count;
        for (reach(start); next < m_count; ++next)
            for (const int neighbour : neighboursOf(m_reached[next]))
                reach(neighbour);
    }

    std::span<const int> reached() const { return {m_reached.data(), m_count}; }

private:
    void reach(int cell) {
        if (m_accepts(m_codes[cell])) {
            m_codes[cell] = EMPTY_SLOT;
            m_reached[m_count++] = cell;
        }
    }

    Codes& m_codes;
    Test m_accepts;
    std::array<int, GRID_NUM_CELLS> m_reached;
    std::size_t m_count = 0;
};

} // namespace

Board::Board() {
    m_LevelGrid.fill(EMPTY_SLOT);
}

Board::Board(const ZumbaryLevel& level, bool doubleHoney) : Board() {
    m_honeyPerDrop = doubleHoney ? 2 : 1;
    // With at least 1 here, scrollBack can undo the whole offset when the screen is empty: at
    // offset 5 GetRowsOnScreen gives -4, and 1 - (-4) = 5.
    m_minVisibleRows = std::clamp(level.iScrollMinVisibleRows, 1, ZumbaryLevel::NEVER_SCROLLS);
    // A short starting grid leaves the remaining cells empty, and a long one is cut off.
    const auto count = std::min(level.StartingGrid.size(), m_LevelGrid.size());
    std::transform(level.StartingGrid.begin(), level.StartingGrid.begin() + count, m_LevelGrid.begin(), playableCode);
    m_iNumStartingFlowers = m_flowersLeft = static_cast<int>(std::ranges::count_if(m_LevelGrid, isFlower));
    m_iNumWaxPlugs = static_cast<int>(std::ranges::count(m_LevelGrid, Constants::WAX_PLUG));
    updateCurrentFlowers();
}

int Board::GetProjectileCollision(Point point) const {
    const Window window = windowAround(point, FLOWER_SIZE);
    for (int row = window.firstRow; row <= window.lastRow; ++row)
        for (int column = window.firstColumn; column <= window.lastColumn; ++column)
            if (isOccupied(cellAt(row, column)) &&
                squaredLength(cellCentre(row, column) - point) < FLOWER_SIZE * FLOWER_SIZE)
                return cellAt(row, column);
    return NO_CELL;
}

// Gives NO_CELL when no free cell is within reach. The vertical distance is checked again because
// the row offset lets the window begin with rows that lie too far away.
int Board::GetClosestGridSlot(Point point) const {
    int closest = NO_CELL;
    double best = std::numeric_limits<double>::max();
    const Window window = windowAround(point, LANDING_REACH);
    for (int row = window.firstRow; row <= window.lastRow; ++row) {
        for (int column = window.firstColumn; column <= window.lastColumn; ++column) {
            const Point offset = cellCentre(row, column) - point;
            if (!isOccupied(cellAt(row, column)) && std::abs(offset.y) <= LANDING_REACH &&
                squaredLength(offset) < best) {
                best = squaredLength(offset);
                closest = cellAt(row, column);
            }
        }
    }
    return closest;
}

Landing Board::land(int cell, Projectile projectile) {
    Landing landing;
    HandleProjectileImpact(cell, projectile, landing);
    // A bomb has emptied this cell, so only a placed flower can complete a group.
    if (isOccupied(cell))
        CheckForCompleteSet(cell, landing);
    // Has to follow the removals above, since they are what cuts other cells off from the top row.
    CheckCeilingConnection(landing);

    // A flower that merely stays does not join the colours in play until something has left the board.
    if (!landing.bombed.empty() || !landing.matched.empty() || !landing.dropped.empty())
        updateCurrentFlowers();
    else if (isOccupied(cell))
        m_collisionHeight = std::max(m_collisionHeight, cellCentre(cell).y);
    return landing;
}

void Board::HandleProjectileImpact(int cell, Projectile projectile, Landing& landing) {
    if (projectile.isBomb())
        return destroyNeighbours(cell, projectile.m_iPowerUpType == Constants::POWERUP_SUPERHONEYBOMB ? 2 : 1, landing);
    // The cell must be free: the flower count goes up without regard to what was there.
    m_LevelGrid[cell] = static_cast<std::uint8_t>(projectile.placedCode());
    m_gilded[cell] = projectile.m_iPowerUpType == Constants::POWERUP_GILDEDFLOWER;
    ++m_flowersLeft;
}

std::vector<int> Board::matchFor(int cell, int code) const {
    if (code != Constants::FLOWER_TYPE_CHAMELEON)
        return CheckNeighbours(cell, code);

    // A chameleon tries every colour, and clears each group that it completes.
    std::vector<int> match;
    // Groups of different colours share the starting cell and any chameleons they reach. Without
    // this set such a cell would be listed, and scored, more than once.
    CellSet taken;
    for (int colour = 0; colour < Constants::NUM_FLOWER_TYPES; ++colour) {
        for (const int member : CheckNeighbours(cell, colour)) {
            if (!taken[member])
                match.push_back(member);
            taken[member] = true;
        }
    }
    return match;
}

// Treats the cell as holding `colour`, whatever its real code, and works on a copy so that the
// board stays as it is. A group that is too short comes back empty.
std::vector<int> Board::CheckNeighbours(int cell, int colour) const {
    Codes unreached = m_LevelGrid;
    unreached[cell] = static_cast<std::uint8_t>(colour);
    Flood flood(unreached, [colour](int code) { return code == colour || code == Constants::FLOWER_TYPE_CHAMELEON; });
    flood.spreadFrom(cell);
    if (std::ssize(flood.reached()) < FLOWER_MIN_CHAIN_LENGTH)
        return {};
    return {flood.reached().begin(), flood.reached().end()};
}

// Spreads from every cell of the top row through anything that is not empty, wax included. What
// the flood has not emptied in the copy hangs on nothing.
std::vector<int> Board::looseCells() const {
    Codes unreached = m_LevelGrid;
    Flood flood(unreached, [](int code) { return code != EMPTY_SLOT; });
    for (int cell = 0; cell < Constants::GRID_NUM_COLUMNS; ++cell)
        flood.spreadFrom(cell);

    std::vector<int> loose;
    for (int cell = 0; cell < GRID_NUM_CELLS; ++cell)
        if (unreached[cell] != EMPTY_SLOT)
            loose.push_back(cell);
    return loose;
}

// The blast also passes through empty cells. With radius 2 it comes back to cells already visited,
// but those are empty by then and score nothing more.
void Board::destroyNeighbours(int cell, int radius, Landing& landing) {
    if (isOccupied(cell)) {
        landing.m_iScoreAdded += isFlower(m_LevelGrid[cell]) ? FLOWER_BOMB_SCORE : FLOWER_BOMB_SCORE_WAX;
        landing.bombed.push_back(remove(cell));
    }
    if (radius > 0)
        for (const int next : neighboursOf(cell))
            destroyNeighbours(next, radius - 1, landing);
}

void Board::CheckForCompleteSet(int cell, Landing& landing) {
    const std::vector<int> match = matchFor(cell, m_LevelGrid[cell]);
    // Counted before the loop, because remove clears the gilded marks.
    const auto gilded = static_cast<int>(std::ranges::count_if(match, [this](int member) { return isGilded(member); }));
    landing.matched.reserve(match.size());
    for (const int member : match) {
        landing.m_iHoneyAdded += hasHoneyCell(member) ? 1 : 0;
        landing.matched.push_back(remove(member));
        const int beyondMinimum = std::max(0, static_cast<int>(landing.matched.size()) - FLOWER_MIN_CHAIN_LENGTH);
        // With one gilded flower in the match, each flower up to the minimum length scores 10 * 2
        // = 20, and the second one beyond it (10 + 2) * 2 = 24.
        landing.m_iScoreAdded += (FLOWER_REMOVAL_SCORE + beyondMinimum * FLOWER_ADDITIONAL_SCORE) * (gilded + 1);
    }
}

void Board::CheckCeilingConnection(Landing& landing) {
    const std::vector<int> loose = looseCells();
    landing.dropped.reserve(loose.size());
    for (const int cell : loose) {
        landing.m_iScoreAdded += FLOWER_CEILIGN_SCORE;
        if (isFlower(m_LevelGrid[cell])) {
            ++m_iFlowersDropped;
            // With double honey, a dropped flower that has a honey cell brings 2 + 1 = 3. Dropped
            // wax brings score only.
            landing.m_iHoneyAdded += m_honeyPerDrop + (hasHoneyCell(cell) ? 1 : 0);
        }
        landing.dropped.push_back(remove(cell));
    }
}

RemovedCell Board::remove(int cell) {
    // Records the code and the honey mark before they are cleared below.
    const RemovedCell removed{cell, m_LevelGrid[cell], hasHoneyCell(cell)};
    m_flowersLeft -= isFlower(removed.code) ? 1 : 0;
    m_LevelGrid[cell] = EMPTY_SLOT;
    m_gilded.reset(cell);
    m_SpecialGrid.reset(cell);
    return removed;
}

// Rebuilds both values from the whole grid, because a removal may have taken the last flower of a
// colour or the lowest cell.
void Board::updateCurrentFlowers() {
    m_iUsedFlowers.reset();
    m_collisionHeight = 0;
    for (int cell = 0; cell < GRID_NUM_CELLS; ++cell) {
        if (!isOccupied(cell))
            continue;
        m_collisionHeight = std::max(m_collisionHeight, cellCentre(cell).y);
        if (isFlower(m_LevelGrid[cell]))
            m_iUsedFlowers[std::min<int>(m_LevelGrid[cell], CHAMELEON_SLOT)] = true;
    }
}

int Board::AddHoneyCell(Random& random) {
    std::vector<int> candidates;
    // Starts at the first row on screen, so no honey cell appears in a row that is scrolled out of
    // sight.
    for (int cell = cellAt(m_iScrollOffset, 0); cell < GRID_NUM_CELLS; ++cell)
        if (isFlower(m_LevelGrid[cell]) && !hasHoneyCell(cell))
            candidates.push_back(cell);
    if (candidates.empty())
        return NO_CELL;
    const int cell = candidates[random.below(static_cast<int>(candidates.size()))];
    m_SpecialGrid.set(cell);
    return cell;
}

int Board::coloursInPlay() const {
    return static_cast<int>(m_iUsedFlowers.count());
}

int Board::ChooseRandomType(Random& random) const {
    if (m_iUsedFlowers.none())
        return Constants::FLOWER_TYPE_RED;
    // Each type in play is equally likely, however many flowers it has. With colours 0 and 2 and
    // the chameleon in play, skipping 1 gives colour 2, and skipping 2 runs through the loop and
    // gives the chameleon.
    int toSkip = random.below(coloursInPlay());
    for (int colour = 0; colour < Constants::NUM_FLOWER_TYPES; ++colour)
        if (m_iUsedFlowers[colour] && toSkip-- == 0)
            return colour;
    return Constants::FLOWER_TYPE_CHAMELEON;
}

std::pair<int, int> Board::chooseFirstTypes(Random& random) const {
    const int current = ChooseRandomType(random);
    int next = ChooseRandomType(random);
    // With a single type in play a different one could never come up, so the pair is then allowed
    // to match.
    while (next == current && coloursInPlay() > 1)
        next = ChooseRandomType(random);
    return {current, next};
}

// Counts from the first row on screen to the last occupied one: at offset 3 with row 9 the last, 9
// + 1 - 3 = 7.
int Board::GetRowsOnScreen() const {
    int last = GRID_NUM_CELLS - 1;
    const int first = cellAt(m_iScrollOffset, 0);
    while (last >= first && !isOccupied(last))
        --last;
    // With nothing on screen the answer is low enough to bring the whole board back at once.
    return (last >= first ? rowOf(last) : 0) + 1 - m_iScrollOffset;
}

int Board::scrollToStart() {
    // With 12 rows on screen and a minimum of 8 it scrolls by 4; a second call then gives 0.
    const int rows = std::max(0, GetRowsOnScreen() - m_minVisibleRows);
    m_iScrollOffset += rows;
    return rows;
}

int Board::scrollBack() {
    // Never goes back further than the offset, so the top row is the limit.
    const int rows = std::clamp(m_minVisibleRows - GetRowsOnScreen(), 0, m_iScrollOffset);
    m_iScrollOffset -= rows;
    return rows;
}

} // namespace zumbary

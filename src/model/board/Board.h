// The board of a level and all its rules, without pictures: where a flying flower touches and lands,
// what matches, drops and blows up, what that earns, honey cells, scrolling and the next colour.
//
// GameGrid presents one; the automatic player copies one to try a shot out. It is a plain value of about
// half a kilobyte that owns no memory, knows no clock and takes its randomness from the caller.
#pragma once

#include "model/board/Landing.h"
#include "model/levels/ZumbaryLevel.h"

#include <bitset>
#include <utility>

namespace zumbary {

class Random;

class Board final {
public:
    static constexpr int FLOWER_MIN_CHAIN_LENGTH = 3;

    // An empty board.
    Board();
    // `doubleHoney` is the Royal Seal upgrade.
    explicit Board(const ZumbaryLevel& level, bool doubleHoney = true);

    int codeAt(int cell) const { return m_LevelGrid[cell]; }
    bool isOccupied(int cell) const { return m_LevelGrid[cell] != EMPTY_SLOT; }
    bool isGilded(int cell) const { return m_gilded[cell]; }
    bool hasHoneyCell(int cell) const { return m_SpecialGrid[cell]; }

    int startingFlowers() const { return m_iNumStartingFlowers; }
    int GetNumWaxPlugs() const { return m_iNumWaxPlugs; }
    int flowersLeft() const { return m_flowersLeft; }
    int flowersDropped() const { return m_iFlowersDropped; }
    // Wax never has to go.
    bool GetBoardCleared(int flowersAllowed) const { return m_flowersLeft <= flowersAllowed; }

    // The first occupied cell whose centre is nearer to the point than one flower's width, or NO_CELL.
    int GetProjectileCollision(Point point) const;
    // The empty cell in which a flower at the point comes to rest, or NO_CELL if none is near enough.
    int GetClosestGridSlot(Point point) const;
    // The centre y of the lowest occupied cell; 0 on an empty board.
    double GetFlowerCollisionHeight() const { return m_collisionHeight; }

    // Puts the projectile into an empty cell (or sets it off there), clears the group that it completes
    // and drops whatever no longer hangs from the top row.
    Landing land(int cell, Projectile projectile);
    // The cells that would be cleared by a flower of that code in that cell; none if the group is too small.
    std::vector<int> matchFor(int cell, int code) const;
    // The occupied cells that no chain of occupied cells links to the top row.
    std::vector<int> looseCells() const;

    // Puts a honey cell behind a random flower on screen and returns its cell, or NO_CELL if there is none free.
    int AddHoneyCell(Random& random);
    void RemoveHoneyCell(int cell) { m_SpecialGrid.reset(cell); }

    // The chameleon counts as a colour while one is on the board.
    int coloursInPlay() const;
    // One of the colours in play, all equally likely; red if there is none.
    int ChooseRandomType(Random& random) const;
    // The current and the next flower at the start of play: two different ones where the board allows.
    std::pair<int, int> chooseFirstTypes(Random& random) const;

    // Rows scrolled out above the screen.
    int scrollOffset() const { return m_iScrollOffset; }
    int GetRowsOnScreen() const;
    // Scrolls a tall board up until only its lowest rows show. Returns the rows scrolled.
    int scrollToStart();
    // Brings rows back down once the board has thinned out. Returns the rows scrolled.
    int scrollBack();

private:
    using Codes = std::array<std::uint8_t, GRID_NUM_CELLS>;
    using CellSet = std::bitset<GRID_NUM_CELLS>;

    // The flowers of a colour, and the chameleons, that a chain of them links to the cell; none if too few.
    std::vector<int> CheckNeighbours(int cell, int colour) const;
    void HandleProjectileImpact(int cell, Projectile projectile, Landing& landing);
    void destroyNeighbours(int cell, int radius, Landing& landing);
    void CheckForCompleteSet(int cell, Landing& landing);
    void CheckCeilingConnection(Landing& landing);
    RemovedCell remove(int cell);
    // Looks the board over again for its colours and its lowest cell.
    void updateCurrentFlowers();

    Codes m_LevelGrid;
    CellSet m_gilded;
    CellSet m_SpecialGrid;                                       // the honey cells
    std::bitset<Constants::NUM_FLOWER_TYPES + 1> m_iUsedFlowers; // the last one is the chameleon
    double m_collisionHeight = 0;
    int m_honeyPerDrop = 1;
    int m_minVisibleRows = ZumbaryLevel::NEVER_SCROLLS;
    int m_iScrollOffset = 0;
    int m_iNumStartingFlowers = 0;
    int m_iNumWaxPlugs = 0;
    int m_flowersLeft = 0;
    int m_iFlowersDropped = 0;
};

} // namespace zumbary

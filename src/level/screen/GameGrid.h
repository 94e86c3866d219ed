// Presents the board of a level: the comb, a picture for every cell, and the animations, sounds and
// achievements of whatever happens there. The rules are the Board's; this class only ever follows them.
//
// The comb slides and scrolls inside a window whose edges lie hidden behind the hive's frame.
#pragma once

#include "engine/display/Sprite.h"
#include "engine/tween/Timer.h"
#include "model/board/Board.h"

namespace zumbary {

class FlowerElement;

class GameGrid final : public Sprite {
public:
    GameGrid();

    // Where a point in board units lies on the play screen while the board is not scrolled.
    static Point toScreen(Point boardUnits);
    // The centre of a cell, likewise.
    static Point GetGridCoordinates(int cell) { return toScreen(cellCentre(cell)); }

    const Board& board() const { return m_board; }
    bool isLoaded() const { return m_bGridLoaded; }
    // Moves with the board and lies above its cells: the place for the flower in flight.
    Sprite& flightLayer() const { return m_comb; }

    // Replaces the board, lets its cells appear one after another and slides it in from above.
    void LoadGrid(const ZumbaryLevel& level);
    void HideGrid();
    // Every cell flies off, without score.
    void ClearGrid();
    // Scrolls a tall board to its lowest rows (`initial`), or back down once it has thinned out. Returns the rows.
    int ScrollingCheck(bool initial = false);

    // A shot's first contact was a wax plug.
    void countWaxShot();
    // Lands the projectile in an empty cell, with all that follows from it.
    Landing land(int cell, Projectile projectile);
    // False if no flower on screen is without one.
    bool AddHoneyCell();

private:
    using CellPictures = std::array<FlowerElement*, GRID_NUM_CELLS>;

    void LoadGridImages(const ZumbaryLevel& level);
    void PresentGrid();
    void slideTo(double y, double seconds, Ease ease);
    void spawnFrom(int cell);
    FlowerElement& AddFlower(int code, int cell);
    void RemoveFlower(int cell, bool falling);
    void RemoveHoneyCell(int cell);
    void showMatch(const std::vector<RemovedCell>& matched);
    void showDrops(const std::vector<RemovedCell>& dropped);
    void addSplat(int cell);
    void deleteSplat();

    Board m_board;
    Sprite& m_comb;
    Sprite& m_GridLayer;
    Sprite& m_SpecialLayer;
    Sprite& m_FlowerLayer;
    // Only those still in their cells. A cell that is yet to appear has none.
    CellPictures m_flowers{};
    CellPictures m_honeyCells{};
    Ref<DisplayObject> m_splat;
    Timer m_spawning{*this};
    int m_iWaxShots = 0;
    bool m_bGridLoaded = false;
};

} // namespace zumbary

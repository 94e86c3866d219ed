/*
 * Keeps the pictures of a level in step with its Board. A landing goes to the Board first, which
 * settles the whole outcome in one call; the lists of cells it returns then drive the removals,
 * sounds and awards. Two arrays find the pictures of a cell, and an entry is emptied the moment
 * its picture starts to leave, so the rules never wait for an animation. Comb, cells and splat
 * hang from one sprite, whose y makes the slides and scrolls.
 */
#include "level/screen/GameGrid.h"

#include "engine/Engine.h"
#include "level/Profile.h"
#include "level/screen/FlowerElement.h"
#include "model/board/LevelRules.h"
#include "ui/AudioManager.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace zumbary {

namespace {

// In board units, like the offsets below.
constexpr Rect WINDOW{-60, -60, BOARD_WIDTH + 140, BOARD_VISIBLE_HEIGHT + 140};
constexpr Point COMB_CORNER{-9, -20};
constexpr int COMB_PIECES = 17;
// From a cell's centre to that of its picture.
constexpr Point FLOWER_OFFSET{0, 8};
constexpr Point HEXAGON_OFFSET{-5, 0};
constexpr Point SPLAT_OFFSET{3, -39};

constexpr double FLOWER_SPAWNING_DELAY = 0.015;
constexpr double SLIDE_IN_TIME = 2 * BOARD_SCROLL_TIME;
constexpr double SPLAT_GROW_TIME = 0.2;
constexpr double SPLAT_STAY_TIME = 0.5;

// Empties the entry before the animation starts, so the cell can take a new picture while the old
// one is still leaving.
void removePicture(FlowerElement*& picture, bool falling) {
    if (picture)
        std::exchange(picture, nullptr)->StartFlowerRemoval(falling);
}

} // namespace

GameGrid::GameGrid()
    : m_comb(add<Sprite>()),
      m_GridLayer(m_comb.add<Sprite>()),
      m_SpecialLayer(m_comb.add<Sprite>()),
      m_FlowerLayer(m_comb.add<Sprite>()) {
    const Point corner = toScreen({WINDOW.x, WINDOW.y});
    // The clip is set on the grid and not on the comb, so the window stands still while the comb
    // slides. It ends 140 - 60 = 80 units past the board's far edges.
    setClipRect(Rect{corner.x, corner.y, scaled(WINDOW.width), scaled(WINDOW.height)});
    m_comb.setTouchable(false);
}

Point GameGrid::toScreen(Point boardUnits) {
    return Point{Constants::fGridX, Constants::fGridY} + scaled(boardUnits);
}

void GameGrid::LoadGrid(const ZumbaryLevel& level) {
    m_board = Board(level, ownsUpgrade(Constants::UPGRADE_ROYALSEAL));
    m_iWaxShots = 0;
    m_bGridLoaded = true;

    m_FlowerLayer.removeChildren();
    m_SpecialLayer.removeChildren();
    m_flowers = {};
    m_honeyCells = {};
    // Skips cells that have a picture, so the arrays had to be emptied first.
    spawnFrom(0);

    LoadGridImages(level);
    PresentGrid();
}

void GameGrid::LoadGridImages(const ZumbaryLevel& level) {
    int pieces = COMB_PIECES;
    // A scrolling board needs a longer comb: with 20 rows on screen and a minimum of 12, it takes
    // 17 + 8 = 25 pieces. The top counts as one of them, the bottom does not.
    if (level.iScrollMinVisibleRows != ZumbaryLevel::NEVER_SCROLLS)
        pieces += std::max(0, m_board.GetRowsOnScreen() - level.iScrollMinVisibleRows);

    m_GridLayer.removeChildren();
    Point corner = toScreen(COMB_CORNER);
    corner.y += addPicture(m_GridLayer, hiveTexture("HoneyCombTop.png"), corner).height();
    for (int piece = 1; piece < pieces; ++piece)
        corner.y += addPicture(m_GridLayer, hiveTexture("HoneyCombMiddle.png"), corner).height();
    addPicture(m_GridLayer, hiveTexture("HoneyCombBottom.png"), corner);
}

void GameGrid::slideTo(double y, double seconds, Ease ease) {
    // A scroll that begins during the entrance takes over from it; two tweens would fight over y.
    killTweensOf(m_comb);
    tween(m_comb, seconds, ease).y(y);
}

void GameGrid::PresentGrid() {
    m_comb.setY(-m_GridLayer.height());
    slideTo(0, SLIDE_IN_TIME, Ease::SineInOut);
}

void GameGrid::HideGrid() {
    slideTo(-m_GridLayer.height(), BOARD_SCROLL_TIME, Ease::SineInOut);
}

void GameGrid::ClearGrid() {
    deleteSplat();
    m_spawning.cancel();
    for (int cell = 0; cell < GRID_NUM_CELLS; ++cell)
        RemoveFlower(cell, true);
    m_board = Board();
}

// With no rows to move it leaves the comb alone, so a slide in progress runs on. Otherwise the
// comb goes to the board's new offset.
int GameGrid::ScrollingCheck(bool initial) {
    const int rows = initial ? m_board.scrollToStart() : m_board.scrollBack();
    if (rows > 0)
        slideTo(-scaled(m_board.scrollOffset() * FLOWER_ROW_HEIGHT), BOARD_SCROLL_TIME,
                initial ? Ease::SineInOut : Ease::Linear);
    return rows;
}

// A player who skips the introduction can fire before a large board has filled, so this goes by the board as it is now.
void GameGrid::spawnFrom(int cell) {
    while (cell < GRID_NUM_CELLS && (!m_board.isOccupied(cell) || m_flowers[cell]))
        ++cell;
    if (cell == GRID_NUM_CELLS)
        return;
    const int code = m_board.codeAt(cell);
    AddFlower(code, cell).popIn(isFlower(code));
    // One picture per call and 0.015 s to the next, so 100 cells take about 1.5 s; skipped cells
    // cost no time.
    m_spawning.start(FLOWER_SPAWNING_DELAY, [this, cell] { spawnFrom(cell + 1); });
}

// A cell can show a flower and a honey cell together, hence two layers and two arrays. The entry
// is overwritten, so the cell must have no picture of that kind yet.
FlowerElement& GameGrid::AddFlower(int code, int cell) {
    const bool honey = code == Constants::HONEY_CELL;
    FlowerElement& picture = (honey ? m_SpecialLayer : m_FlowerLayer).add<FlowerElement>(code);
    picture.setName(std::to_string(cell));
    picture.setPosition(GetGridCoordinates(cell) + scaled(isFlower(code) && !honey ? FLOWER_OFFSET : HEXAGON_OFFSET));
    (honey ? m_honeyCells : m_flowers)[cell] = &picture;
    return picture;
}

void GameGrid::RemoveFlower(int cell, bool falling) {
    removePicture(m_flowers[cell], falling);
    removePicture(m_honeyCells[cell], true);
}

void GameGrid::countWaxShot() {
    if (++m_iWaxShots >= Constants::ACHIEVEMENT_WAXY_COUNT)
        award(*this, AchievementRef::Waxy);
}

Landing GameGrid::land(int cell, Projectile projectile) {
    // Read before the Board changes it: a landing that drops nothing must not earn the award, even
    // when the running total is already high enough.
    const int droppedBefore = m_board.flowersDropped();
    Landing landing = m_board.land(cell, projectile);

    if (projectile.isBomb()) {
        addSplat(cell);
        playSound("HoneyBomb");
    } else {
        // The picture must exist before showMatch, which may remove this very cell.
        FlowerElement& flower = AddFlower(projectile.placedCode(), cell);
        flower.show(projectile);
        flower.WiggleFlower();
    }
    for (const RemovedCell& bombed : landing.bombed)
        RemoveFlower(bombed.cell, true);
    showMatch(landing.matched);
    showDrops(landing.dropped);

    if (landing.m_iHoneyAdded > 0)
        playSound("FlowerDrop");
    if (m_board.flowersDropped() > droppedBefore && m_board.flowersDropped() >= Constants::ACHIEVEMENT_DROPOUT_NUM)
        award(*this, AchievementRef::Drop_Out);
    return landing;
}

void GameGrid::showMatch(const std::vector<RemovedCell>& matched) {
    for (const RemovedCell& removed : matched) {
        if (removed.hadHoneyCell) {
            playSound("HoneySplat");
            award(*this, AchievementRef::Oozy_Goodness);
        }
        RemoveFlower(removed.cell, false);
    }
    // A match of exactly the minimum length gets the plain sound, one flower more the combo.
    if (!matched.empty())
        playSound(std::ssize(matched) > Board::FLOWER_MIN_CHAIN_LENGTH ? "FlowerMatchCombo" : "FlowerMatch");
}

void GameGrid::showDrops(const std::vector<RemovedCell>& dropped) {
    for (const RemovedCell& removed : dropped) {
        if (removed.hadHoneyCell)
            playSound("HoneySplat");
        RemoveFlower(removed.cell, true);
    }
}

void GameGrid::addSplat(int cell) {
    deleteSplat();
    Image& splat =
        addCentred(m_SpecialLayer, gameTexture("HoneySplat"), GetGridCoordinates(cell) + scaled(SPLAT_OFFSET));
    splat.setScale(0);
    tween(splat, SPLAT_GROW_TIME).scale(1);
    // Goes after 0.2 + 0.5 = 0.7 s. The call hangs on this splat, so it cannot outlive it and
    // remove a later one.
    delayedCall(splat, SPLAT_GROW_TIME + SPLAT_STAY_TIME, [this] { deleteSplat(); });
    m_splat = splat;
}

void GameGrid::deleteSplat() {
    if (m_splat)
        m_splat->dispose();
}

bool GameGrid::AddHoneyCell() {
    const int cell = m_board.AddHoneyCell(Engine::get().random());
    if (cell == NO_CELL)
        return false;
    FlowerElement& honeyCell = AddFlower(Constants::HONEY_CELL, cell);
    honeyCell.popIn(false);
    // The picture owns its expiry, so a honey cell that leaves with its flower takes that along.
    delayedCall(honeyCell, HONEY_LIFE_TIME, [this, cell] { RemoveHoneyCell(cell); });
    return true;
}

// The Board forgets the honey first, then its picture goes without falling; the flower's picture
// stays.
void GameGrid::RemoveHoneyCell(int cell) {
    m_board.RemoveHoneyCell(cell);
    removePicture(m_honeyCells[cell], false);
}

} // namespace zumbary

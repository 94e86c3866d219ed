/*
 * Lays cells out in a scrolling window and records how far down they reach, so that the keeper's
 * card can be fitted into what is left. One scale, worked out from the width, shrinks the cells,
 * their row pitch and the recorded bottom alike. The keeper must be added after the cells, because
 * her size and place depend on that bottom.
 */
#include "shop/ShopPage.h"

#include "shop/QBMessage.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace zumbary {
namespace {

constexpr double CELL_WIDTH = 264;
constexpr double CELL_HEIGHT = 515; // With two lines each of name and description.
constexpr double LEAST_GAP = 18;
constexpr double TOP_MARGIN = 24;

constexpr double KEEPER_RIGHT = 0.94; // Of the window's width.
constexpr double KEEPER_WIDTH = 0.9;  // Likewise, at most.
constexpr double KEEPER_LEAST_SCALE = 0.55;

// Four cells of full size are too wide for a phone's frame.
double cellScaleFor(double width) {
    // Full size needs 4 * 264 + 5 * 18 = 1146 design units. A window 917 units wide gives a scale
    // of about 0.8, and wider ones stop at 1.
    return std::min(1.0, width / scaled(ShopPage::COLUMNS * CELL_WIDTH + (ShopPage::COLUMNS + 1) * LEAST_GAP));
}

} // namespace

ShopPage::ShopPage(double width, double height)
    : m_window(add<ScrollContainer>(width, height)), m_cellScale(cellScaleFor(width)) {}

OverlayGridItem& ShopPage::addCell(Owned<OverlayGridItem> cell, int place, double rowPitch) {
    const int row = place / COLUMNS;
    const int column = place % COLUMNS;
    const double cellWidth = m_cellScale * scaled(CELL_WIDTH);
    // The width that the cells leave over is shared equally among the five gaps, the two outer
    // ones included.
    const double gap = (m_window.width() - COLUMNS * cellWidth) / (COLUMNS + 1);
    cell->setScale(m_cellScale);
    cell->setPosition(gap + column * (cellWidth + gap), scaled(TOP_MARGIN + m_cellScale * row * rowPitch));
    m_cellsBottom = std::max(m_cellsBottom, cell->y() + m_cellScale * scaled(CELL_HEIGHT));
    return m_window.content().addChild(std::move(cell));
}

OverlayGridItem& ShopPage::addFeaturedCell(Owned<OverlayGridItem> cell) {
    OverlayGridItem& featured = addCell(std::move(cell), 0, 0);
    // Enlarged before it is measured, so that the centring uses the large panel. The bounds are in
    // the cell's own units, hence the factor m_cellScale.
    featured.setToLarge();
    featured.setX((m_window.width() - m_cellScale * featured.panelBounds().width) / 2);
    return featured;
}

void ShopPage::addKeeper(std::string_view message) {
    QBMessage& card = m_window.content().add<QBMessage>(message);
    const double widest = std::min(1.0, KEEPER_WIDTH * m_window.width() / card.width());
    // With 300 units free below the cells and a card 400 high, the scale is 0.75, if the width
    // allows it.
    card.setScale(std::clamp((m_window.height() - m_cellsBottom) / card.height(), KEEPER_LEAST_SCALE, widest));
    // Here the height is the scaled one. A card too tall for the free room ends below the window's
    // edge, and the player scrolls to it.
    const double bottom = std::max(m_window.height(), m_cellsBottom + card.height());
    placeAt(card, {KEEPER_RIGHT * m_window.width(), bottom}, 1, 1);
}

} // namespace zumbary

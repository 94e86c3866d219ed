// What one tab of a shop shows: a grid of cells, four to a row, that scrolls when it is too tall for its
// window. Its origin is the window's top left corner.
#pragma once

#include "dialogs/OverlayGridItem.h"
#include "engine/display/ScrollContainer.h"

namespace zumbary {

class ShopPage final : public Sprite {
public:
    static constexpr int COLUMNS = 4;

    ShopPage(double width, double height);

    // Places count along the rows from the top left. The pitch of the rows is in design units.
    OverlayGridItem& addCell(Owned<OverlayGridItem> cell, int place, double rowPitch);
    // Enlarges the cell and gives it the first row to itself.
    OverlayGridItem& addFeaturedCell(Owned<OverlayGridItem> cell);
    // Stands the shop keeper in the room that the cells have left below them.
    void addKeeper(std::string_view message);

private:
    ScrollContainer& m_window;
    double m_cellScale;
    double m_cellsBottom = 0;
};

} // namespace zumbary

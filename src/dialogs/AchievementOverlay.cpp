/*
 * Fills the overlay with the number of completed achievements and, below it, a scrolling grid with
 * one cell for each entry of Constants::ACHIEVEMENTS. Sizes are written in design units and go
 * through scaled() before use.
 */
#include "dialogs/AchievementOverlay.h"

#include "dialogs/OverlayGridItem.h"
#include "engine/display/ScrollContainer.h"
#include "model/profile/ZumbaryPlayer.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

// Design units, from the frame's top left corner.
constexpr Rect COUNT_LABEL{60, 165, 250, 70};
constexpr Rect COUNT_NUMBER{325, 165, 100, 70};
constexpr double GRID_TOP = 240;
constexpr double GRID_MARGIN = 40;
constexpr double SCROLL_BAR_ROOM = 18; // On either side.

constexpr int COLUMNS = 4;
constexpr double TEXT_GAP = 36;
constexpr double PHONE_TEXT_GAP = 14; // Any more, and the longest descriptions would reach the next row.
constexpr double ROW_PITCH = 560;     // A badge, its name and its description.

} // namespace

void AchievementOverlay::_buildOverlay(std::string_view ref) {
    Overlay::_buildOverlay(ref);
    addCompletedCount();
    addGrid();
}

void AchievementOverlay::addCompletedCount() {
    Sprite& count = add<Sprite>();
    // The sprite sits at the frame's corner, so the rectangles of both texts can count from there.
    count.setPosition(framePoint(0, 0));
    addText(count, scaled(COUNT_LABEL), TextLibrary::ACHIEVEMENT_COMPLETED, whiteText(44, {.hAlign = HAlign::Right}));
    addText(count, scaled(COUNT_NUMBER), std::to_string(ZumbaryPlayer::RetInstance().GetNumAchievementsComplete()),
            colouredText(52, GOLD, {.hAlign = HAlign::Left}));
}

void AchievementOverlay::addGrid() {
    auto& grid =
        add<ScrollContainer>(overlayWidth - scaled(2 * GRID_MARGIN), overlayHeight - scaled(GRID_TOP + GRID_MARGIN));
    grid.setPosition(framePoint(0, 0) + scaled(GRID_MARGIN, GRID_TOP));

    const double margin = scaled(SCROLL_BAR_ROOM);
    // The bar's room is kept free on both sides so that the columns stay centred. If the grid were
    // 836 wide and the margin 18, the pitch would be 200 and the columns' middles 118, 318, 518
    // and 718.
    const double pitch = (grid.width() - 2 * margin) / COLUMNS;
    const double textWidth = pitch - scaled(isPhone() ? PHONE_TEXT_GAP : TEXT_GAP);
    int index = 0;
    for (const AchievementInfo& achievement : Constants::ACHIEVEMENTS) {
        OverlayGridItem& cell = grid.content().add<OverlayGridItem>(achievement, textWidth);
        // Below 100 percent the cell stays as its constructor made it.
        if (ZumbaryPlayer::RetInstance().GetAchievementPercentageComplete(achievement.ref) >= 100)
            cell.SetCompleted();
        // Fills row by row: index 6 gives row 1, column 2.
        const auto [row, column] = std::div(index++, COLUMNS);
        placeAt(cell, {margin + (column + 0.5) * pitch, scaled(row * ROW_PITCH)}, 0.5, 0);
    }
}

} // namespace zumbary

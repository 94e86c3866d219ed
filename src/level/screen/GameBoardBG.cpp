/*
 * Sets the four pictures of the hive around the grid, from offsets in board units that GameGrid
 * turns into screen positions. Once the frame is on the stage, it reports this through the
 * delegate.
 */
#include "level/screen/GameBoardBG.h"

#include "level/screen/GameGrid.h"
#include "ui/Pictures.h"

namespace zumbary {

namespace {
// Board units.
constexpr double ROOF_LEFT = -204;
constexpr double BASE_LEFT = -150;
constexpr double LEFT_SIDE_INNER_EDGE = -7;
constexpr double RIGHT_SIDE_INNER_EDGE = BOARD_WIDTH + 21;
} // namespace

GameBoardBG::GameBoardBG() {
    Image& top = add<Image>(hiveTexture("HiveTop.png"));
    Image& bottom = add<Image>(hiveTexture("HiveBottom.png"));
    Image& left = add<Image>(hiveTexture("HiveLeft.png"));
    Image& right = add<Image>(hiveTexture("HiveRight.png"));

    placeAt(top, GameGrid::toScreen({ROOF_LEFT, 0}), 0, 1);
    placeAt(left, GameGrid::toScreen({LEFT_SIDE_INNER_EDGE, 0}), 1, 0);
    right.setPosition(GameGrid::toScreen({RIGHT_SIDE_INNER_EDGE, 0}));
    // The base begins where the left side ends, so its place follows the height of that picture.
    bottom.setPosition(GameGrid::toScreen({BASE_LEFT, 0}) + Point{0, left.height()});
}

void GameBoardBG::onAddedToStage() {
    // The delegate is taken out before it is called, so a later return to the stage does not call
    // it again. With none set, nothing happens.
    if (const Callback delegate = std::exchange(m_LoadingCompleteDelegate, nullptr))
        delegate();
}

} // namespace zumbary

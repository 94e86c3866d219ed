/*
 * Builds the play screen and puts its pieces in place, all in the constructor. Most places are
 * worked out from the grid's origin through GameGrid::toScreen, in this sprite's own space;
 * shifting the sprite then fits the hive to the screen. That shift is settled first, because the
 * laser's area and the power-ups are measured against the real screen and read it back.
 */
#include "level/screen/PlayScreen.h"

#include "engine/display/Button.h"
#include "level/screen/FlowerElement.h"
#include "level/screen/GameBackground.h"
#include "level/screen/GameBoardBG.h"
#include "level/screen/GameGrid.h"
#include "level/screen/LaserGuide.h"
#include "level/screen/Launcher.h"
#include "level/screen/PowerUps.h"
#include "level/screen/SwitchCounter.h"
#include "model/board/Flight.h"
#include "ui/GameScore.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/RuduAnimation.h"
#include "ui/SpeechBubble.h"

namespace zumbary {

namespace {

// Design units; places are from the grid's origin.
constexpr double HIVE_TOTAL_HEIGHT = 2000;
constexpr double HIVE_CENTER_WIDTH = 1084;
constexpr double HIVE_CENTRING_NUDGE = 7;
constexpr Point SCORE_BOTTOM_LEFT{-84, -20};
constexpr double PAUSE_BUTTON_RISE = 10;
constexpr double BAR_CENTRE_X = BOARD_WIDTH / 2 + 10;
constexpr double POWER_UPS_DEPTH = 262; // Down to the foot of the lowest slot's counter.
constexpr double LOADED_FLOWER_FOOT = BOARD_VISIBLE_HEIGHT + 177;
constexpr double TOP_ROW_HEIGHT = 132;
constexpr double RUDU_STARTING_X = 750;
constexpr double RUDU_STARTING_Y = 1125;
constexpr Point BUBBLE_FROM_RUDU{100, 100};
constexpr Point TUBE_CORNER{RUDU_STARTING_X - 75, 1500};
constexpr Point FLOWER_FROM_TUBE_CENTRE{-2, -26};
constexpr Point COUNTER_CORNER{RUDU_STARTING_X + 250, 1500};

// Pixels.
constexpr double TALL_SCREEN_LIFT = 45;
constexpr double IPHONE5_DROP = 90;

constexpr double FLOWER_ROTATION_TIME = 1.5;

} // namespace

// Each add() puts its piece above its earlier siblings, so the order of the members in the class
// is the drawing order. The launcher and the tube must come before the two flowers that are added
// to them.
PlayScreen::PlayScreen()
    : m_GameBackground(add<GameBackground>()),
      m_GameGrid(add<GameGrid>()),
      m_GameBoardBG(add<GameBoardBG>()),
      m_GameScore(add<GameScore>()),
      m_Bar(add<Sprite>()),
      m_BarImage(addPicture(m_Bar, gameTexture("LauncherBar"))),
      m_Launcher(m_Bar.add<Launcher>()),
      m_PowerUps(add<PowerUps>()),
      m_RuduAnim(add<RuduAnimation>()),
      m_SpeechBubble(add<SpeechBubble>()),
      m_NextProjectileTube(add<Sprite>()),
      m_SwitchCounter(add<SwitchCounter>()),
      m_PauseButton(add<Button>(gameTexture("PauseButton"), gameTexture("PauseButton_rollover"))),
      m_Projectile(m_Launcher.add<FlowerElement>()),
      m_NextProjectile(m_NextProjectileTube.add<FlowerElement>()) {
    placeOnScreen();
    placeTopRow();
    placeBar();
    placeBottomRow();
    RotateNextProjectile();
}

// The hive stands in the middle, at the bottom of a screen that is taller than it needs.
void PlayScreen::placeOnScreen() {
    const Rect screen = screenRect();
    const double left = (screen.width - scaled(HIVE_CENTER_WIDTH)) / 2 + scaled(HIVE_CENTRING_NUDGE);
    double top = std::max(0.0, screen.height - scaled(HIVE_TOTAL_HEIGHT));
    // A surplus of 100 pixels leaves the hive 55 from the top; one of 30 is too small to lift and
    // stays 30.
    if (top > TALL_SCREEN_LIFT)
        top -= TALL_SCREEN_LIFT;
    if (Constants::sDevice == "iPhone5" && !Constants::isAndroid)
        top += IPHONE5_DROP;
    // The shortest screens would cut the loaded flower off, so there the hive gives up its roof.
    if (const double overhang = GameGrid::toScreen({0, LOADED_FLOWER_FOOT}).y - screen.height; overhang > 0)
        top = -std::min(overhang, GameGrid::toScreen({0, -TOP_ROW_HEIGHT}).y);
    // A negative top moves the hive up by what hangs over, but at most until the top row reaches
    // the screen's edge. The grid's own x is taken off on the left, as toScreen has it included.
    setPosition(std::max(0.0, left - Constants::fGridX), top);
    // Undoes the shift, so the background stays at the corner of the screen.
    m_GameBackground.setPosition(position() * -1);
}

void PlayScreen::placeTopRow() {
    m_GameScore.setPosition(GameGrid::toScreen(SCORE_BOTTOM_LEFT) - Point{0, m_GameScore.GetBackgroundHeight()});
    m_GameScore.UpdateClipRect();
    m_PauseButton.setName(PAUSE_BUTTON_NAME);
    m_PauseButton.setPosition(GameGrid::toScreen({BOARD_WIDTH - scaled(FLOWER_SIZE / 2), 0}).x,
                              m_GameScore.y() - scaled(PAUSE_BUTTON_RISE));
}

void PlayScreen::placeBar() {
    m_BarImage.setName("LauncherBarImage");
    m_Bar.setPosition(GameGrid::toScreen({BAR_CENTRE_X, BOARD_VISIBLE_HEIGHT}) - Point{m_BarImage.width() / 2, 0});
    // The launcher is a child of the bar, so the bar must have its position before that is taken
    // off here.
    m_Launcher.setPosition(GameGrid::toScreen(launcherPivot(BOARD_VISIBLE_HEIGHT)) - m_Bar.position());
    // The laser clips in stage pixels, so the shift of this sprite is added.
    const Point boardCorner = position() + GameGrid::toScreen({0, 0});
    m_Launcher.laser().confineTo({boardCorner.x, boardCorner.y, scaled(BOARD_WIDTH), screenRect().height});
    m_Projectile.setPosition(m_Launcher.seat());
    m_Projectile.setScale(0);
}

void PlayScreen::placeBottomRow() {
    m_PowerUps.setPosition(GameGrid::toScreen({0, BOARD_VISIBLE_HEIGHT}));
    // The shortest screens end above the lowest slot.
    m_PowerUps.setY(std::min(m_PowerUps.y(), screenRect().height - y() - scaled(POWER_UPS_DEPTH)));
    m_RuduAnim.setPosition(GameGrid::toScreen({RUDU_STARTING_X, RUDU_STARTING_Y}));
    m_SpeechBubble.setPosition(m_RuduAnim.position() + scaled(BUBBLE_FROM_RUDU));
    m_SwitchCounter.setPosition(GameGrid::toScreen(COUNTER_CORNER));

    // The next flower was already added to this sprite by the constructor, so the tube goes in at
    // index 0 to lie beneath it.
    Image& tube = m_NextProjectileTube.addChildAt(make<Image>(gameTexture("NextFlowerTube")), 0);
    tube.setName("NextProjectileTube");
    m_NextProjectileTube.setPosition(GameGrid::toScreen(TUBE_CORNER));
    m_NextProjectile.setPosition(tube.bounds().centre() + scaled(FLOWER_FROM_TUBE_CENTRE));
    m_NextProjectile.setScale(0);
}

void PlayScreen::RotateNextProjectile() {
    // Linear, so a full turn joins its repeat without a jerk. It starts here and runs even while
    // the flower is at scale 0.
    tween(m_NextProjectile, FLOWER_ROTATION_TIME, Ease::Linear).rotation(radians(360)).repeat();
}

} // namespace zumbary

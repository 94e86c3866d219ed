#include "level/screen/PlayScreen.h"

#include "engine/display/Button.h"
#include "level/screen/FlowerElement.h"
#include "level/screen/GameBackground.h"
#include "level/screen/GameBoardBG.h"
#include "level/screen/GameGrid.h"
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

PlayScreen::PlayScreen()
    : background(add<GameBackground>()),
      grid(add<GameGrid>()),
      frame(add<GameBoardBG>()),
      score(add<GameScore>()),
      bar(add<Sprite>()),
      barImage(addPicture(bar, gameTexture("LauncherBar"))),
      launcher(bar.add<Launcher>()),
      powerUps(add<PowerUps>()),
      rudu(add<RuduAnimation>()),
      speechBubble(add<SpeechBubble>()),
      nextFlowerTube(add<Sprite>()),
      switchCounter(add<SwitchCounter>()),
      pauseButton(add<Button>(gameTexture("PauseButton"), gameTexture("PauseButton_rollover"))),
      currentFlower(launcher.add<FlowerElement>()),
      nextFlower(nextFlowerTube.add<FlowerElement>()) {
    placeOnScreen();
    placeTopRow();
    placeBar();
    placeBottomRow();
}

// The hive stands in the middle, at the bottom of a screen that is taller than it needs.
void PlayScreen::placeOnScreen() {
    const Rect screen = screenRect();
    const double left = (screen.width - scaled(HIVE_CENTER_WIDTH)) / 2 + scaled(HIVE_CENTRING_NUDGE);
    double top = std::max(0.0, screen.height - scaled(HIVE_TOTAL_HEIGHT));
    if (top > TALL_SCREEN_LIFT)
        top -= TALL_SCREEN_LIFT;
    if (Constants::sDevice == "iPhone5" && !Constants::isAndroid)
        top += IPHONE5_DROP;
    setPosition(std::max(0.0, left - Constants::fGridX), top);
    background.setPosition(position() * -1);
}

void PlayScreen::placeTopRow() {
    score.setPosition(GameGrid::toScreen(SCORE_BOTTOM_LEFT) - Point{0, score.GetBackgroundHeight()});
    score.UpdateClipRect();
    pauseButton.setName(PAUSE_BUTTON_NAME);
    pauseButton.setPosition(GameGrid::toScreen({BOARD_WIDTH - scaled(FLOWER_SIZE / 2), 0}).x,
                            score.y() - scaled(PAUSE_BUTTON_RISE));
}

void PlayScreen::placeBar() {
    barImage.setName("LauncherBarImage");
    bar.setPosition(GameGrid::toScreen({BAR_CENTRE_X, BOARD_VISIBLE_HEIGHT}) - Point{barImage.width() / 2, 0});
    launcher.setPosition(GameGrid::toScreen(launcherPivot(BOARD_VISIBLE_HEIGHT)) - bar.position());
    currentFlower.setPosition(launcher.seat());
    currentFlower.setScale(0);
}

void PlayScreen::placeBottomRow() {
    powerUps.setPosition(GameGrid::toScreen({0, BOARD_VISIBLE_HEIGHT}));
    rudu.setPosition(GameGrid::toScreen({RUDU_STARTING_X, RUDU_STARTING_Y}));
    speechBubble.setPosition(rudu.position() + scaled(BUBBLE_FROM_RUDU));
    switchCounter.setPosition(GameGrid::toScreen(COUNTER_CORNER));

    Image& tube = nextFlowerTube.addChildAt(make<Image>(gameTexture("NextFlowerTube")), 0);
    tube.setName("NextProjectileTube");
    nextFlowerTube.setPosition(GameGrid::toScreen(TUBE_CORNER));
    nextFlower.setPosition(tube.bounds().centre() + scaled(FLOWER_FROM_TUBE_CENTRE));
    nextFlower.setScale(0);
    tween(nextFlower, FLOWER_ROTATION_TIME, Ease::Linear).rotation(radians(360)).repeat();
}

} // namespace zumbary

// The pieces of the play screen, laid out around the grid, and the layer on which all their touches
// arrive. It is built once for a visit of the game screen and serves every level played in it.
#pragma once

#include "engine/display/Sprite.h"

namespace zumbary {

class Button;
class FlowerElement;
class GameBackground;
class GameBoardBG;
class GameGrid;
class GameScore;
class Image;
class Launcher;
class PowerUps;
class RuduAnimation;
class SpeechBubble;
class SwitchCounter;

class PlayScreen final : public Sprite {
public:
    static constexpr std::string_view PAUSE_BUTTON_NAME = "PauseButton";

    PlayScreen();

    // From the bottom up.
    GameBackground& background;
    GameGrid& grid;
    GameBoardBG& frame;
    GameScore& score;
    Sprite& bar;
    Image& barImage;
    Launcher& launcher;
    PowerUps& powerUps;
    RuduAnimation& rudu;
    SpeechBubble& speechBubble;
    Sprite& nextFlowerTube;
    SwitchCounter& switchCounter;
    Button& pauseButton;
    FlowerElement& currentFlower; // On the launcher, or in flight above the grid.
    FlowerElement& nextFlower;

private:
    void placeOnScreen();
    void placeTopRow();
    void placeBar();
    void placeBottomRow();
};

} // namespace zumbary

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
    GameBackground& m_GameBackground;
    GameGrid& m_GameGrid;
    GameBoardBG& m_GameBoardBG;
    GameScore& m_GameScore;
    Sprite& m_Bar;
    Image& m_BarImage;
    Launcher& m_Launcher;
    PowerUps& m_PowerUps;
    RuduAnimation& m_RuduAnim;
    SpeechBubble& m_SpeechBubble;
    Sprite& m_NextProjectileTube;
    SwitchCounter& m_SwitchCounter;
    Button& m_PauseButton;
    FlowerElement& m_Projectile; // On the launcher, or in flight above the grid.
    FlowerElement& m_NextProjectile;

private:
    void placeOnScreen();
    void placeTopRow();
    void placeBar();
    void placeBottomRow();
    void RotateNextProjectile();
};

} // namespace zumbary

// The base of the level controller's collaborators. Each has one job, reaches the others through the
// controller, and lives as long as it does: a part's timers and callbacks end when the controller is torn down.
#pragma once

#include "level/GameController.h"
#include "level/screen/PlayScreen.h"

namespace zumbary {

class LevelPart : public Owner {
public:
    explicit LevelPart(GameController& game) : Owner(&game), m_game(game), m_screen(game.screen()) {}

protected:
    GameController& m_game;
    PlayScreen& m_screen;
};

} // namespace zumbary

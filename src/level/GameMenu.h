// The game screen: the backdrop and, from `showMenu` to `hideMenu`, the one level controller of this visit.
#pragma once

#include "ui/BasicMenu.h"

namespace zumbary {

class GameController;

class GameMenu final : public BasicMenu {
public:
    GameMenu();

    void showMenu() override;
    void hideMenu() override;
    void DeactivateMenu() override;

private:
    Ref<GameController> m_GameController;
};

} // namespace zumbary

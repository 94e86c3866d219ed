/*
 * Gives each visit to the screen its own level controller, which takes the backdrop's touches from
 * showMenu until hideMenu destroys it.
 */
#include "level/GameMenu.h"

#include "catalogue/Names.h"
#include "level/GameController.h"

namespace zumbary {

GameMenu::GameMenu() : BasicMenu(Constants::MENU_GAME) {}

void GameMenu::showMenu() {
    BasicMenu::showMenu();
    GameController& controller = add<GameController>();
    m_GameController = controller;
    // A menu that is inactive when shown pauses its new level at once, as DeactivateMenu does
    // later.
    if (!m_bMenuActive)
        controller.TriggerPause();
    pxBackground->setTouchable(true);
    pxBackground->addTouchListener(controller, [&controller](const Touch& touch) { controller.onTouch(touch); });
}

void GameMenu::hideMenu() {
    BasicMenu::hideMenu();
    pxBackground->setTouchable(false);
    if (m_GameController)
        m_GameController->destroy();
}

void GameMenu::DeactivateMenu() {
    BasicMenu::DeactivateMenu();
    if (m_GameController)
        m_GameController->TriggerPause();
}

} // namespace zumbary

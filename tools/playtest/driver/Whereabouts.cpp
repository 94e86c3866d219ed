/*
 * Finds the current screen and dialog by the classes of the objects in the display tree. Both
 * lookups start at the controller and give null until it exists.
 */
#include "playtest/driver/Whereabouts.h"

#include "app/MenuController.h"
#include "app/ZumbaryRoot.h"
#include "dialogs/Overlay.h"
#include "engine/display/Stage.h"

namespace zumbary {

MenuController* screenController(Stage& stage) {
    return childOf<MenuController>(childOf<ZumbaryRoot>(&stage.tree()));
}

Overlay* topDialog(Stage& stage) {
    const MenuController* controller = screenController(stage);
    if (!controller)
        return nullptr;
    const Sprite& root = *controller->parent();
    // Later children are drawn on top, so the search runs backwards; the controller's own overlay
    // counts only if no pop-up is visible.
    for (int index = root.numChildren() - 1; index >= 0; --index)
        if (auto* popUp = dynamic_cast<Overlay*>(&root.childAt(index)); popUp && popUp->visible())
            return popUp;
    return controller->overlay();
}

} // namespace zumbary

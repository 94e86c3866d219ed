// The base of a screen, and the protocol by which the screen controller drives it: it is made behind the
// loading banner, shown once, deactivated and activated any number of times, hidden once and destroyed.
// Its display name is its screen ref. Making one sets the layout factors.
#pragma once

#include "engine/display/Sprite.h"

namespace zumbary {

class BasicMenu : public Sprite {
public:
    explicit BasicMenu(std::string_view menuRef);

    // Sets fImageScale, the background's placement and the grid's origin from the design height.
    static void setLayoutFactors();
    // The game's backdrop, placed for this device. It takes no touches.
    static Owned<Sprite> makeGameBackground();

    // Answers the screen's ref.
    virtual std::string ActivateMenu();
    virtual void DeactivateMenu();
    virtual void showMenu();
    virtual void hideMenu();
    // Whether the screen may be revealed, and unloaded.
    virtual bool ready() const { return pbReady; }
    // The controller disposes the screen right afterwards.
    virtual void destroy();

    // For a screen that shows the player's coins and the number of gifts in the inbox.
    virtual void updateCoins() {}
    virtual void updateMessages(int /*count*/) {}

protected:
    bool pbReady = true;
    Ref<Sprite> pxBackground;  // The bottom child; empty on the map.
    bool m_bMenuActive = true; // False while the app is in the background.
};

} // namespace zumbary

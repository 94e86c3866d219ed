// The root of the game's display tree. It holds the screen controller and, above that, the pop-ups that
// may appear over anything; passes on the app's activation and keys; and reports to the game service.
#pragma once

#include "engine/display/Sprite.h"
#include "engine/tween/Timer.h"

namespace zumbary {

class HoldingOverlay;
class MenuController;
class MessageOverlay;
class Overlay;
class PromoOverlay;
class YesNoOverlay;
struct OverlayRequest;

class ZumbaryRoot final : public Sprite {
public:
    ZumbaryRoot();

private:
    void onAddedToStage() override;
    void onDispose() override;
    void listenToApplication();
    void listenForPopUps();
    void listenForGameService();
    void onKeyPress(Key key);
    Overlay* topmostPopUp();

    template <class PopUp>
    PopUp& raise(Ref<PopUp>& popUp);
    void hideHolding();
    void showLevelPowerUpShop(const OverlayRequest& request, const Owner& dialog);

    MenuController& pcMenuController;
    Ref<MessageOverlay> message;
    Ref<YesNoOverlay> question;
    Ref<PromoOverlay> promo;
    Ref<HoldingOverlay> holding;
    Ref<Overlay> m_powerUpShop;
    Timer m_holdingLimit{*this, [this] { hideHolding(); }};
    Owned<Sprite> m_achievementDispatcher; // Never on the stage.
};

} // namespace zumbary

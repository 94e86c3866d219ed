// What stays fixed to the screen above the map: the score bar, the honey jar at the bottom left, and at the
// bottom right the settings button, the awards button and the shop.
#pragma once

#include "engine/display/Sprite.h"

namespace zumbary {

class Button;
class HoneyJar;
class MapScore;
class ShopButton;
class TutorialPointer;

class MapUI final : public Sprite {
public:
    MapUI();

    void updateCoins();
    void updateMessages(int giftCount);

    // Slides the jar in or out.
    void ShowHoneyJar(bool show = true);
    // Shows the profile's honey at once.
    void resetHoney();
    // Moves the jar's marker to the target of the island that the player is working through.
    void UpdateHoneyTargetMarker(double seconds = 1);
    // Drains the jar while the coins count up to the profile's.
    void _emptyHoney();

    // The two buttons and the shop leave the screen for a ceremony, and slide back after it.
    void IslandCompleteCeremonyActive(bool active);
    void LockControls(bool lock);
    // The arrow stays until the shop is opened.
    void ShowShopPointer();

private:
    Button& addButton(std::string_view name, const std::string& picture, int place, std::string_view overlayRef);
    double restingY(const DisplayObject& control) const;
    void openShop();

    MapScore& m_MapScore;
    HoneyJar& m_HoneyJar;
    ShopButton& m_ShopButton;
    Button* m_AchievementsButton = nullptr;
    Button* m_SettingsButton = nullptr;
    Ref<TutorialPointer> m_Pointer;
};

} // namespace zumbary

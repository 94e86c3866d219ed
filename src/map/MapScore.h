// The bar at the top right of the map with the total score and the coins, and the inbox button beneath it.
#pragma once

#include "engine/display/Sprite.h"
#include "ui/Gauge.h"

namespace zumbary {

class Button;
class TextField;

class MapScore final : public Sprite {
public:
    MapScore();

    // Counts the coins shown up or down to the profile's.
    void UpdateCoins(double seconds = 0.5);
    void updateMessageButton(int giftCount);
    // Asks for a dialog in which coins can change hands: they are counted again when it closes.
    void openCoinDialog(std::string_view overlayRef);

private:
    void addBar();
    void addInbox();
    void showCoins(double coins);

    TextField* m_CoinsText = nullptr;
    Button* messageButton = nullptr;
    TextField* messageCount = nullptr;
    Gauge m_iDisplayedCoins{*this, [this](double coins) { showCoins(coins); }};
};

} // namespace zumbary

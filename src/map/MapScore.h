// The bar at the top right of the map with the total score and the coins, and the inbox button beneath it.
#pragma once

#include "engine/display/Sprite.h"
#include "engine/tween/Tween.h"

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
    void showCoins();

    TextField* m_CoinsText = nullptr;
    Button* m_messageButton = nullptr;
    TextField* m_messageCount = nullptr;
    double m_displayedCoins;
    Tween m_count;
};

} // namespace zumbary

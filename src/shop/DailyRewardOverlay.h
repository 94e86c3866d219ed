// Pays the day's coins. Its opener has asked `DailyCheck::checkLogin` first. The only way out is to collect,
// after which it brings back the loading banner, for the map to be built behind.
#pragma once

#include "shop/BasicShopOverlay.h"

namespace zumbary {

class DailyRewardOverlay final : public BasicShopOverlay {
public:
    void _buildOverlay(std::string_view ref) override;

private:
    void BuildOverlayBackground(bool useHoney) override { buildFrame(useHoney, TileFrame::BLUE); }

    void addTitleBar();
    void addShopKeeper();
    void addCoinPile();
    void addRudu();
    void addMessage();
    void addCollectButton();

    void collect();
    void clearScreen();

    int currentGiftNumber = 0;
    double m_contentBottom = 0; // Of what has been added down the middle so far.
    bool buttonPressed = false;
};

} // namespace zumbary

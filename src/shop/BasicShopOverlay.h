// A dialog that deals in coins, and shows the player's in its top left corner. It closes only once, and
// may also lie on the root, above the dialog in the slot, in which case it takes itself away.
#pragma once

#include "dialogs/Overlay.h"

namespace zumbary {

class BasicShopOverlay : public Overlay {
public:
    void _removeOverlay() override;

protected:
    void addCoinDisplay();
    // Shakes the counter, to refuse a sale.
    void nudgeCoinDisplay();
    // The counter keeps the amount that it was built with until this is called.
    void UpdateCoins();

    bool closed() const { return m_closed; }

private:
    Ref<Sprite> coinDisplay;
    Ref<TextField> m_coinAmount;
    bool m_closed = false;
};

} // namespace zumbary

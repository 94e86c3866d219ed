// The badge beside Rudu with the number of swaps left. A touch on it reports TARGET_NAME; the level does
// the swapping.
#pragma once

#include "engine/display/Sprite.h"

namespace zumbary {

class TextField;

class SwitchCounter final : public Sprite {
public:
    static constexpr std::string_view TARGET_NAME = "NextProjectileCounter";

    SwitchCounter();

    // For a new level with that many swaps. It also shows a counter that was hidden.
    void Init(int swaps);
    // Stops a flash or a run-down.
    void Reset();
    void Enable(bool enabled) { setVisible(enabled); }

    int GetSwapsLeft() const { return static_cast<int>(m_iSwapsLeft); }
    bool GetSwapsUsed() const { return m_bSwapsUsed; }

    // Spends one swap.
    void SwapProjectiles();
    // Flashes red.
    void FailedSwap();
    // Runs the number down to 0.
    void ClearSwaps(double secondsPerSwap);
    void FinishClearSwapsCeremony();

private:
    void showSwaps(double swaps);
    void showFlash();

    TextField* m_number = nullptr;
    double m_iSwapsLeft = 0; // Has a fraction only during the run-down.
    double m_flash = 0;      // From 1, fully red, to 0.
    bool m_bSwapsUsed = false;
};

} // namespace zumbary

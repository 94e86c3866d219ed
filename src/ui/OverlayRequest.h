// How a dialog is asked for, and how it reports back.
//
//     requestOverlay(*this, {Constants::OVERLAY_PAUSE, {*this, [this](OverlayResult result) { ... }}});
//     requestOverlay(*this, {Constants::OVERLAY_SHOP, {*this, [this] { UpdateCoins(); }}});
#pragma once

#include "catalogue/Codes.h"
#include "engine/Owner.h"

#include <functional>
#include <string>
#include <type_traits>

namespace zumbary {

// What the player chose. A dialog that is simply closed leaves every field as it is here.
struct OverlayResult {
    int pauseCode = Constants::PAUSE_DELEGATE_CONTINUE; // From the pause dialog.
    bool replay = false;                                // From the results.
    int extraSeconds = 0;                               // Bought at the last chance.
};

// Called when a dialog closes. It holds its owner weakly, and calling an empty one does nothing.
class RemoveDelegate final {
public:
    RemoveDelegate() = default;
    // The callback takes an OverlayResult or nothing.
    template <class Function>
    RemoveDelegate(const Owner& owner, Function callback) {
        if constexpr (std::is_invocable_v<Function, OverlayResult>)
            m_callback = owner.weak(std::move(callback));
        else
            m_callback = owner.weak([callback = std::move(callback)](OverlayResult) { callback(); });
    }

    explicit operator bool() const { return m_callback != nullptr; }
    void operator()(OverlayResult result = {}) const {
        // A copy, since the callback may replace this delegate.
        if (const auto callback = m_callback)
            callback(result);
    }

private:
    std::function<void(OverlayResult)> m_callback;
};

// The results' way to the level's score bar: see GameScore::EngGameCeremony. Wrap it in its owner's `weak`.
using CeremonyDelegate = std::function<void(int kind, double seconds)>;

struct OverlayRequest {
    std::string overlayRef;
    RemoveDelegate removeDelegate;
    CeremonyDelegate specialDelegate;
};

} // namespace zumbary

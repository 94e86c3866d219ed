// The one place for a dialog above the screen. A request that finds it taken is dropped, except that the
// pre-level dialog replaces the pause dialog. It is still taken while a closing dialog's delegate runs.
#pragma once

#include "dialogs/Overlay.h"

namespace zumbary {

class DialogSlot final : public Sprite {
public:
    using Factory = std::function<Owned<Overlay>(std::string_view overlayRef)>;

    // `clearOverlay` is what a closing dialog calls: it must call `discard`, and may then follow up.
    DialogSlot(Factory factory, Callback clearOverlay);

    // Null while the slot is free.
    Overlay* overlay() const { return m_overlay.get(); }
    bool holdsPauseDialog() const;

    // Answers whether the dialog was opened.
    bool createOverlay(const OverlayRequest& request);
    // Disposes the dialog without a word to its delegates, and answers whether there was one.
    bool discard();

private:
    Factory m_factory;
    Callback m_clearOverlay;
    Ref<Overlay> m_overlay;
};

} // namespace zumbary

/*
 * Makes a dialog through the factory, adds it as a child and wires its delegates before showing
 * it. The display tree owns the dialog and m_overlay merely refers to it, so disposing the dialog
 * is what frees the slot.
 */
#include "app/DialogSlot.h"

#include "catalogue/Names.h"

namespace zumbary {

DialogSlot::DialogSlot(Factory factory, Callback clearOverlay)
    : m_factory(std::move(factory)), m_clearOverlay(std::move(clearOverlay)) {}

bool DialogSlot::holdsPauseDialog() const {
    return m_overlay && m_overlay->name() == Constants::OVERLAY_PAUSE;
}

bool DialogSlot::createOverlay(const OverlayRequest& request) {
    // The callback must discard the pause dialog at once, or the check below still finds the slot
    // taken.
    if (holdsPauseDialog() && request.overlayRef == Constants::OVERLAY_LEVEL)
        m_clearOverlay();
    if (m_overlay)
        return false;
    Owned<Overlay> made = m_factory(request.overlayRef);
    if (!made)
        return false;

    m_overlay = made.get();
    Overlay& dialog = addChild(std::move(made));
    dialog.setHost(m_clearOverlay);
    dialog._buildOverlay(request.overlayRef);
    dialog.SetRemoveDelegate(request.removeDelegate);
    dialog.SetSpecialDelegate(request.specialDelegate);
    dialog._showOverlay();
    return true;
}

bool DialogSlot::discard() {
    if (!m_overlay)
        return false;
    m_overlay->dispose();
    return true;
}

} // namespace zumbary

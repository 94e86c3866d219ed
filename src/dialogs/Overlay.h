// The base of every dialog: a backdrop that dims the screen and swallows all touches, a frame centred on the screen, a
// title and a close button. Its host makes it without arguments, adds it to the stage, builds it, hands it its
// delegates and shows it. A subclass overrides `_buildOverlay`, calls the base first and adds its content,
// all of which, with its timers, goes when the dialog is disposed.
#pragma once

#include "dialogs/TileFrame.h"
#include "engine/display/Button.h"
#include "engine/display/TextField.h"
#include "engine/tween/Tween.h"
#include "ui/OverlayRequest.h"

namespace zumbary {

class Overlay : public Sprite {
public:
    // A press on a dialog's button takes effect this much later, never within the touch.
    static constexpr double PRESS_DELAY = 0.01;

    // Runs the action PRESS_DELAY after each tap on the button, unless the button is gone by then.
    static void onPress(Button& button, Callback action);

    // Builds the dialog hidden, and forgets its delegates.
    virtual void _buildOverlay(std::string_view title);
    void SetRemoveDelegate(RemoveDelegate delegate) { RemovedDelegate = std::move(delegate); }
    void SetSpecialDelegate(CeremonyDelegate delegate) { SpecialDelegate = std::move(delegate); }
    // For the slot: how the dialog frees it.
    void setHost(Callback clearOverlay) { m_clearOverlay = std::move(clearOverlay); }

    virtual void _showOverlay() { setVisible(true); }
    virtual void _hideOverlay() { setVisible(false); }
    // Calls the remove delegate, while the slot is still taken, and then frees the slot, which disposes the dialog.
    virtual void _removeOverlay();
    // Removes the dialog now without calling the remove delegate, and changes to another screen.
    void leaveFor(std::string_view menuRef);

    bool hasCloseButton() const { return static_cast<bool>(m_CloseBtn); }
    Rect frameRect() const { return {overlayX, overlayY, overlayWidth, overlayHeight}; }

protected:
    // Override it to set a lower m_iHeightModifier.
    virtual void determineSizeFactors() { m_iHeightModifier = AS_TALL_AS_FITS; }
    // Override it to call `buildFrame` with another set of tiles.
    virtual void BuildOverlayBackground(bool useHoney) { buildFrame(useHoney, TileFrame::WOOD); }
    void buildFrame(bool useHoney, std::string_view tileSet);
    // Replaces the frame with one of at most so many rows. The close button moves with it; nothing else does.
    void resizeFrame(int mostRows, std::string_view tileSet = TileFrame::WOOD);

    // Adds a HoneyButton by its centre, for `onPress` to run the action.
    Button& addButton(std::string_view title, Point centre, Callback action);
    // What the close button does: `_removeOverlay`, PRESS_DELAY later.
    virtual void close();
    // Removes the dialog now, with a result for the remove delegate.
    void removeWith(OverlayResult result);
    // The last step of a removal. It does nothing outside the slot.
    void clearOverlay();
    bool inSlot() const { return m_clearOverlay != nullptr; }

    // The point at these shares of the frame's width and height.
    Point framePoint(double across, double down) const;
    // A box centred across the frame, given in shares of its width and height.
    Rect frameBox(double width, double top, double height) const;

    static constexpr int AS_TALL_AS_FITS = 130;

    // The frame on the screen, in pixels.
    double overlayX = 0;
    double overlayY = 0;
    double overlayWidth = 0;
    double overlayHeight = 0;
    int m_iHeightModifier = AS_TALL_AS_FITS; // The most rows of tiles.
    bool useHoneyBG = false;                 // Set before the build, for honeycomb in place of the dimmed screen.
    RemoveDelegate RemovedDelegate;
    CeremonyDelegate SpecialDelegate;
    Ref<TextField> titleField;
    Ref<Button> m_CloseBtn;

private:
    Ref<TileFrame> m_frame;
    Callback m_clearOverlay;
};

} // namespace zumbary

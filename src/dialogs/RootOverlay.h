// The base of the pop-ups that belong to the root: each is built once, lies above every dialog and is
// only ever shown and hidden.
#pragma once

#include "dialogs/Overlay.h"

namespace zumbary {

class RootOverlay : public Overlay {
public:
    void _removeOverlay() override { _hideOverlay(); }

protected:
    // Adds a picture of Rudu at the top of the frame, in its rays. The text belongs below `portraitBottom`.
    Sprite& addPortrait(const Texture& picture);
    double portraitBottom() const;
    // Adds the pop-up's text field, between two heights on the screen.
    void addMessageField(double top, double bottom, const TextFormat& format);
    void showText(std::string_view text);

private:
    Ref<TextField> m_message;
};

} // namespace zumbary

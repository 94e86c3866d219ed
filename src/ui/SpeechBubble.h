// A bubble that pops up with a text or a picture. Its origin is the corner that it grows from: up and to
// the left or, flipped, to the right. It hides itself after a time or when told to, and tells its owner
// when a tap may dismiss it. A picture handed to it is disposed when it is taken out.
#pragma once

#include "engine/tween/Timer.h"
#include "ui/HoneyButton.h"

namespace zumbary {

class SpeechBubble final : public Sprite {
public:
    static constexpr double SPEECHBUBBLE_ANIMATE_TIME = 0.3;

    explicit SpeechBubble(bool tutorialStyle = false, bool flip = false);

    // With `seconds` 0 the bubble stays until it is hidden. An open bubble first pops out, which takes 0.5 s.
    void ShowSpeechBubble(std::string_view text, double seconds = 2, bool allowTouch = true, bool showNext = false);
    // The picture's origin lies at the text's top left corner, but for the text's own rise of 62 units in
    // the tutorial style and 18 in the plain one. An open bubble just changes its content.
    void ShowClipBubble(Owned<DisplayObject> picture, double seconds = 0, bool allowTouch = true,
                        bool showNext = false);
    // Shows the clip alone, placed like a picture but without the bubble.
    void AddClip(Owned<DisplayObject> clip, bool allowTouch = true);
    void HideSpeechBubble();
    // Takes the picture out and counts as closed, without animation.
    void ClearSpeechBubble();
    void ActivateTouch();
    // In design units, for lines that the usual lettering would crowd.
    void setTextSize(double size);

    // Whether a tap may dismiss the bubble now. True until the first show.
    bool bActive() const { return m_active; }
    void destroy() { dispose(); }

private:
    void setPicture(Owned<DisplayObject> picture);
    void showParts(bool bubble, bool next);
    void open(double seconds, bool allowTouch);
    void popTo(double scale, Ease ease);

    Image& m_bubble;
    TextField& m_text;

public:
    HoneyButton& tutNextBtn;

private:
    Ref<DisplayObject> m_picture;
    Owned<DisplayObject> m_nextPicture;
    Timer m_timedHide{*this, [this] { HideSpeechBubble(); }};
    Timer m_deferredShow{*this};
    Timer m_activation{*this, [this] { ActivateTouch(); }};
    double m_textHeight;
    bool m_mirrored;
    bool m_open = false;
    bool m_active = true;
    bool m_tapAllowed = true;
};

} // namespace zumbary

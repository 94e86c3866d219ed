/*
 * Pops a bubble up from its tail by tweening its parts between scale 0 and 1. A show sets the
 * visible parts and the content, then calls open, which starts the timers that let touches in and
 * hide the bubble again. If a bubble is already open, the show closes it and leaves the new
 * content to m_deferredShow. Each new show cancels such a wait, so the last call wins.
 */
#include "ui/SpeechBubble.h"

#include "catalogue/TextLibrary.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace zumbary {
namespace {

// The 0.3 s that the old bubble takes to shrink, and 0.2 s of pause.
constexpr double REPLACE_TEXT_DELAY = SpeechBubble::SPEECHBUBBLE_ANIMATE_TIME + 0.2;
constexpr double REPLACE_PICTURE_DELAY = 0.02;
constexpr Point NEXT_BUTTON_CORNER{-300, -200};
// Shares of the bubble's width and height.
constexpr Point TEXT_SIZE{0.84, 0.78};
constexpr double TEXT_FROM_TAIL = 0.92; // To its far side.
constexpr Point PICTURE_FROM_TAIL{0.945, 0.88};
constexpr double TEXT_TOP_FROM_TAIL = 0.86;
// How far the text keeps above the tail.
constexpr double TUTORIAL_TEXT_RISE = 62;
constexpr double PLAIN_TEXT_RISE = 18;

} // namespace

SpeechBubble::SpeechBubble(bool tutorialStyle, bool flip)
    : m_bubble(addPicture(*this, tutorialTexture(tutorialStyle ? "Tut_Speechbub" : "SpeechBubble"))),
      m_text(addText(*this, {0, 0, TEXT_SIZE.x * m_bubble.width(), TEXT_SIZE.y * m_bubble.height()}, "",
                     blackText(tutorialStyle ? 90 : 76, {.bold = false}))),
      tutNextBtn(add<HoneyButton>(TextLibrary::BUTTON_TITLE_NEXT)),
      m_textHeight(m_text.height()),
      m_mirrored(tutorialStyle != flip) {
    // The tutorial picture is pinned at its left corner and the plain one at its right. Unflipped,
    // the tutorial picture must therefore be mirrored to grow to the left as the plain one does.
    m_bubble.alignPivot(tutorialStyle ? 0 : 1, 1);
    // Unflipped, the text spans from 0.92 to 0.08 of the width left of the tail. Flipped, the
    // pivot is -0.08, so it spans from 0.08 to 0.92 to the right.
    m_text.setPivot((flip ? TEXT_FROM_TAIL - 1 : TEXT_FROM_TAIL) * m_bubble.width(),
                    TEXT_TOP_FROM_TAIL * m_bubble.height());
    m_text.setY(-scaled(tutorialStyle ? TUTORIAL_TEXT_RISE : PLAIN_TEXT_RISE));
    tutNextBtn.alignPivot(1, 1);
    tutNextBtn.setPosition(scaled(NEXT_BUTTON_CORNER));
    tutNextBtn.setVisible(false);
    m_bubble.setScale(0);
    m_text.setScale(0);
    tutNextBtn.setScale(0);
}

void SpeechBubble::ShowSpeechBubble(std::string_view text, double seconds, bool allowTouch, bool showNext) {
    m_deferredShow.cancel();
    if (m_open) {
        HideSpeechBubble();
        // The callback keeps its own copy of the text, since the caller's view may not outlive the
        // wait. By then the bubble counts as closed, so this call takes the direct path.
        m_deferredShow.start(REPLACE_TEXT_DELAY, [=, this, text = std::string(text)] {
            ShowSpeechBubble(text, seconds, allowTouch, showNext);
        });
        return;
    }
    showParts(true, showNext);
    m_text.setText(text);
    popTo(1, Ease::BackOut);
    open(seconds, allowTouch);
}

void SpeechBubble::ShowClipBubble(Owned<DisplayObject> picture, double seconds, bool allowTouch, bool showNext) {
    m_deferredShow.cancel();
    if (m_open) {
        ClearSpeechBubble();
        // The picture waits in a member until the timer fires. The bubble keeps its size
        // meanwhile, so no pop follows.
        m_nextPicture = std::move(picture);
        m_deferredShow.start(REPLACE_PICTURE_DELAY, [=, this] {
            showParts(true, showNext);
            setPicture(std::move(m_nextPicture));
            open(seconds, allowTouch);
        });
        return;
    }
    showParts(true, showNext);
    setPicture(std::move(picture));
    m_picture->setScale(0);
    popTo(1, Ease::BackOut);
    open(seconds, allowTouch);
}

void SpeechBubble::AddClip(Owned<DisplayObject> clip, bool allowTouch) {
    // Closing first keeps ShowClipBubble off its deferred path, which would make the bubble
    // visible again after showParts has hidden it.
    ClearSpeechBubble();
    ShowClipBubble(std::move(clip), 0, allowTouch);
    showParts(false, false);
}

void SpeechBubble::HideSpeechBubble() {
    if (!m_open)
        return;
    ClearSpeechBubble();
    popTo(0, Ease::BackIn);
}

void SpeechBubble::ClearSpeechBubble() {
    if (!m_open)
        return;
    if (m_picture)
        m_picture->dispose();
    // Otherwise the time set for this show could run out during the next one and hide it early.
    m_timedHide.cancel();
    m_bubble.setTouchable(false);
    m_active = false;
    m_open = false;
}

void SpeechBubble::ActivateTouch() {
    if (m_picture)
        m_picture->setTouchable(true);
    m_bubble.setTouchable(true);
    // The bubble takes touches either way; only m_active tells the owner whether a tap may dismiss
    // it.
    m_active = m_tapAllowed;
}

void SpeechBubble::setTextSize(double size) {
    TextFormat format = m_text.format();
    format.size = scaled(size);
    m_text.setFormat(format);
}

void SpeechBubble::setPicture(Owned<DisplayObject> picture) {
    m_text.setText("");
    m_picture = addChild(std::move(picture));
    // Measured without the bubble's scale, which is 0 before the first pop.
    const Rect bubble = m_bubble.localBounds();
    m_picture->setPivot(PICTURE_FROM_TAIL.x * bubble.width, PICTURE_FROM_TAIL.y * bubble.height);
    m_picture->setTouchable(false);
}

void SpeechBubble::showParts(bool bubble, bool next) {
    m_bubble.setVisible(bubble);
    m_text.setVisible(bubble);
    tutNextBtn.setVisible(next);
    if (next)
        tutNextBtn.setEnabled(true);

    // With the button, the text has only the room above it.
    const double textTop = m_text.y() - m_text.pivot().y;
    // Position and pivot give the edges at full size, whatever scale the parts have at the moment.
    const double buttonTop = tutNextBtn.y() - tutNextBtn.pivot().y;
    m_text.setHeight(next && buttonTop > textTop ? buttonTop - textTop : m_textHeight);
}

void SpeechBubble::open(double seconds, bool allowTouch) {
    m_bubble.setTouchable(false);
    m_active = false;
    m_tapAllowed = allowTouch;
    m_open = true;
    m_activation.start(SPEECHBUBBLE_ANIMATE_TIME);
    if (seconds > 0)
        m_timedHide.start(seconds);
}

void SpeechBubble::popTo(double scale, Ease ease) {
    // Only the bubble's picture is mirrored, so the lettering stays readable.
    tween(m_bubble, SPEECHBUBBLE_ANIMATE_TIME, ease).scaleX(m_mirrored ? -scale : scale).scaleY(scale);
    tween(m_text, SPEECHBUBBLE_ANIMATE_TIME, ease).scale(scale);
    tween(tutNextBtn, SPEECHBUBBLE_ANIMATE_TIME, ease).scale(scale);
    if (m_picture)
        tween(*m_picture, SPEECHBUBBLE_ANIMATE_TIME, ease).scale(scale);
}

} // namespace zumbary

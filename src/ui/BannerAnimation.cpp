/*
 * Runs the title as a chain of tweens and delayed calls, each stage started by the one before. The
 * constructor only lays the backdrop; startAnimation() brings in the character and the logo, and
 * the end of the splat's growth calls showButtons(). A release on either button reaches
 * onPlayPressed(), which accepts a single press and soon calls hidePlay(). removeButtons() closes
 * the chain, and the order matters there: the buttons are disposed before Constants::bannerReady
 * is set.
 */
#include "ui/BannerAnimation.h"

#include "catalogue/TextLibrary.h"
#include "engine/tween/Tween.h"
#include "model/profile/ZumbaryPlayer.h"
#include "model/services/ScoresAndAwards.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

// Where a piece waits, off the screen, and where it comes to rest: shares of the screen's height.
struct Travel {
    // 0 is the top edge and 1 the foot, so 1.3 waits below the screen and -0.5 above it.
    double off;
    double on;

    Point start() const { return screenPoint(0.5, off); }
    Point end() const { return screenPoint(0.5, on); }
};

constexpr Travel CHARACTER{1.3, 0.48};
constexpr Travel LOGO{-0.5, 0.2};
constexpr Travel PLAY_BUTTON{1.3, 0.82};
constexpr Travel SOCIAL_BUTTON{1.4, 0.9};

// In units of the scale that makes the character as wide as the screen.
constexpr double CHARACTER_SIZE = 0.8;
constexpr double LOGO_SIZE = 0.75;
constexpr double SPLAT_SIZE_OFF = 0.1;
constexpr double SPLAT_SIZE_ON = 0.8;

constexpr double PLAY_WIDTH = 0.4; // Of the screen's.
constexpr double BUTTON_SLIDE_TIME = 0.7;
constexpr double PULSE_SIZE = 1.05;
constexpr double PULSE_TIME = 0.8;
constexpr double PRESS_DELAY = 0.01;

constexpr double LOADING_TEXT_DELAY = 0.8;
constexpr Rect LOADING_TEXT_BOX{0.05, 0.94, 0.9, 0.06};
constexpr Colour LOADING_TEXT_COLOUR = 0x85482F;

} // namespace

BannerAnimation::BannerAnimation(Pictures pictures) : m_pictures(std::move(pictures)) {
    addBackdrop(*this, m_pictures.background);
}

void BannerAnimation::startAnimation() {
    // On a screen 1000 wide with a character picture 500 wide, the unit is 2; the character's
    // scale is then 1.6 and it shows 800 wide.
    const double unit = Constants::realWidth / m_pictures.character.width();

    Image& character = addCentred(*this, m_pictures.character, CHARACTER.start());
    character.setScale(CHARACTER_SIZE * unit);
    // A tween of no length: the character waits half a second and then jumps to its place instead
    // of sliding.
    tween(character, 0).delay(0.5).position(CHARACTER.end());

    // One holder carries the splat and the logo, so they travel together while the splat's own
    // scale is tweened separately. The splat goes in first, to lie behind the logo.
    Sprite& holder = add<Sprite>();
    holder.setPosition(LOGO.start());
    Image& splat = addCentred(holder, m_pictures.splat);
    splat.setScale(SPLAT_SIZE_OFF * unit);
    addCentred(holder, m_pictures.logo).setScale(LOGO_SIZE * unit);
    tween(holder, 1, Ease::BackOut).delay(1).position(LOGO.end());
    // The holder lands at 1 + 1 = 2 seconds, just as the splat begins to grow; the buttons follow
    // at 2.5.
    tween(splat, 0.5, Ease::BackOut).delay(2).scale(SPLAT_SIZE_ON * unit).onComplete([this] { showButtons(); });
}

void BannerAnimation::showButtons() {
    const double scale = PLAY_WIDTH * Constants::realWidth / m_pictures.play.width();

    // The picture sits inside a sprite so that the pulse can scale the picture while the slide
    // moves the sprite.
    m_playButton = add<Sprite>();
    m_playButton->setName("playbutton");
    m_playButton->setPosition(PLAY_BUTTON.start());
    m_playPicture = addCentred(*m_playButton, m_pictures.play);
    // Has to precede the touch area, which takes its size from the scaled bounds.
    m_playPicture->setScale(scale);
    addTouchArea(*m_playButton, m_playPicture->bounds()).setName("overlay");
    onRelease(*m_playButton, false);

    m_socialButton = add<Image>(m_pictures.social);
    m_socialButton->setName("socialbutton");
    m_socialButton->alignPivot(0.5, 0);
    m_socialButton->setScale(scale);
    m_socialButton->setPosition(SOCIAL_BUTTON.start());
    // Hidden rather than left out for a linked player, so that hidePlay() and removeButtons() can
    // use both buttons without a test.
    m_socialButton->setVisible(!ZumbaryPlayer::RetInstance().isLinked());
    onRelease(*m_socialButton, true);

    tween(*m_playButton, BUTTON_SLIDE_TIME, Ease::BackOut).position(PLAY_BUTTON.end());
    tween(*m_socialButton, BUTTON_SLIDE_TIME, Ease::BackOut).position(SOCIAL_BUTTON.end());
    tween(*m_playPicture, PULSE_TIME).delay(BUTTON_SLIDE_TIME).scale(scale * PULSE_SIZE).repeat().yoyo();
}

void BannerAnimation::onRelease(DisplayObject& button, bool social) {
    button.addTouchListener(*this, [this, &button, social](const Touch& touch) {
        // A finger that slides off the button before lifting does not count as a press.
        if (touch.lifted() && button.stageBounds().contains(touch.position))
            onPlayPressed(social);
    });
}

void BannerAnimation::onPlayPressed(bool social) {
    // One flag serves both buttons. A second press would otherwise run the hiding, and the
    // disposal, twice.
    if (std::exchange(m_pressed, true))
        return;
    Constants::initialFBLogin = social;
    delayedCall(*this, PRESS_DELAY, [this] { hidePlay(); });
    // The buttons start to leave after 0.01 seconds and take 0.7, so they are gone at about 0.71,
    // before this text appears at 0.8.
    delayedCall(*this, LOADING_TEXT_DELAY, [this] {
        addText(*this, screenPart(LOADING_TEXT_BOX), TextLibrary::BANNER_LOADINGMESSAGE + "...",
                bannerText(LOADING_TEXT_COLOUR));
    });
}

void BannerAnimation::hidePlay() {
    // The pulse repeats without end, so it has to be stopped explicitly.
    killTweensOf(*m_playPicture);
    ScoresAndAwards::signIn();
    if (Constants::isAndroid) {
        removeButtons();
        return;
    }
    tween(*m_socialButton, BUTTON_SLIDE_TIME, Ease::BackIn).position(SOCIAL_BUTTON.start());
    // Both slides last equally long, so the end of this one serves for both buttons.
    tween(*m_playButton, BUTTON_SLIDE_TIME, Ease::BackIn).position(PLAY_BUTTON.start()).onComplete([this] {
        removeButtons();
    });
}

void BannerAnimation::removeButtons() {
    m_playButton->dispose();
    m_socialButton->dispose();
    Constants::bannerReady = true;
}

} // namespace zumbary

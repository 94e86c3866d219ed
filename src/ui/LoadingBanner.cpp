/*
 * Opens a run with a splash that is loaded on the spot, while a queue loads the title and the
 * loading picture that go beneath it. The end of the splash and the arrival of those pictures may
 * come in either order: removeSplash and picturesLoaded each note their own half, and whichever is
 * second takes the splash away and starts the title. After that, show and hide just cover and
 * uncover the screen.
 */
#include "ui/LoadingBanner.h"

#include "catalogue/RunState.h"
#include "engine/io/LoaderQueue.h"
#include "ui/Advert.h"
#include "ui/AndroidLoading.h"
#include "ui/AndroidSplash.h"
#include "ui/BannerAnimation.h"
#include "ui/DeviceLibrary.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace zumbary {
namespace {

// Where the tip goes on the picture of the other platforms, in shares of the picture: inside the sign, which
// is narrow enough to be seen whole on the narrowest phone, since the picture fills the screen and its sides
// are cut away there.
constexpr Rect TIP_ON_SIGN{0.18, 0.79, 0.64, 0.16};

// "Banner" becomes "assets/banner/Banner.atf", or "assets/banner/Banner-1024.atf" where the
// device's library is not full size. Queueing and fetching both go through here, so their paths
// match.
std::string pathOf(std::string_view picture) {
    const bool fullSize = libraryFor(Constants::sDevice).fullSize;
    return std::string("assets/banner/").append(picture).append(fullSize ? ".atf" : "-1024.atf");
}

} // namespace

// Only the splash holds up the first frame. What lies beneath it loads while it shows.
LoadingBanner::LoadingBanner()
    : m_loadingPicture(add<Sprite>()),
      m_title(add<Sprite>()),
      m_splash(add<Sprite>()),
      m_advert(add<Advert>()),
      m_loader(std::make_unique<LoaderQueue>()) {
    addSplash();
    // Each name that is later fetched with picture() has to be queued here or in the platform's
    // branch below.
    for (const auto* name : {"Banner", "CharacterLogo", "MainLogo", "SplatBanner", "BannerPlay", "FBButton"})
        m_loader->appendImage(pathOf(name));
    if (Constants::isAndroid) {
        m_loader->appendImage(pathOf("RuduLoader"));
        m_loader->appendImage(pathOf("PlankLoader"));
    } else {
        m_loader->appendImage(pathOf("LoadingScreen"));
    }
    m_loader->load([this] { picturesLoaded(); });
}

LoadingBanner::~LoadingBanner() = default;

void LoadingBanner::addSplash() {
    const auto load = [](const char* name) { return loadTextureNow(pathOf(name), 1, name); };
    m_splash->setName("InitialLoading");
    if (Constants::isAndroid) {
        // Kept in a member because addLoadingPicture uses the same texture again, after the splash
        // has been built.
        m_androidBackground = load("AndroidBG");
        m_splash->add<AndroidSplash>(m_androidBackground, load("VornLogo"), load("DeveloperLogo"));
    } else {
        addBackdrop(*m_splash, load("Splash"));
    }
}

void LoadingBanner::addLoadingPicture() {
    // The tip's shares are of the picture, not of the screen. If the picture lies at x = -100 and
    // is 1000 wide, the sign starts at -100 + 180 = 80 and is 640 wide.
    if (Constants::isAndroid)
        m_loadingPicture.add<AndroidLoading>(m_androidBackground, picture("RuduLoader"), picture("PlankLoader"));
    else
        m_advert.placeTip(partOf(addBackdrop(m_loadingPicture, picture("LoadingScreen")).bounds(), TIP_ON_SIGN));
}

void LoadingBanner::picturesLoaded() {
    addLoadingPicture();
    bannerAnimation = m_title.add<BannerAnimation>(BannerAnimation::Pictures{.background = picture("Banner"),
                                                                             .character = picture("CharacterLogo"),
                                                                             .logo = picture("MainLogo"),
                                                                             .splat = picture("SplatBanner"),
                                                                             .play = picture("BannerPlay"),
                                                                             .social = picture("FBButton")});
    bannerAnimation->setName("InitialOverlay");
    // The textures have all been fetched by now; picture() reads from the loader and must not be
    // called after this.
    m_loader.reset();
    if (m_splashOver)
        removeSplash();
}

Texture LoadingBanner::picture(std::string_view name) const {
    return m_loader->texture(pathOf(name), 1, name);
}

void LoadingBanner::removeSplash() {
    m_splashOver = true;
    // Without the title the splash stays and only the flag is left behind, on which picturesLoaded
    // calls this again.
    if (!m_splash || !bannerAnimation)
        return;
    m_splash->dispose();
    bannerAnimation->startAnimation();
}

void LoadingBanner::show() {
    setVisible(true);
    m_advert.showAd();
}

void LoadingBanner::hide() {
    setVisible(false);
    // The title lies above the loading picture and would hide it at the next show().
    m_title.removeChildren();
}

} // namespace zumbary

#include "ui/LoadingBanner.h"

#include "engine/io/LoaderQueue.h"
#include "ui/Advert.h"
#include "ui/BannerAnimation.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace zumbary {
namespace {

std::string pathOf(std::string_view picture) {
    const bool fullSize = Constants::sDevice == "iPad3";
    return std::string("assets/banner/").append(picture).append(fullSize ? ".atf" : "-1024.atf");
}

// The width and the top are shares of the screen's.
void addAcross(Sprite& parent, const Texture& texture, double width, double top) {
    Image& image = addPicture(parent, texture, screenPoint((1 - width) / 2, top));
    scaleToWidth(image, width * Constants::realWidth);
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
    if (!Constants::isAndroid) {
        addBackdrop(*m_splash, load("Splash"));
        return;
    }
    const Texture background = load("AndroidBG");
    addBackdrop(m_loadingPicture, background);
    addBackdrop(*m_splash, background);
    addAcross(*m_splash, load("VornLogo"), 0.7, 0.2);
    addAcross(*m_splash, load("DeveloperLogo"), 0.5, 0.6);
}

void LoadingBanner::addLoadingPicture() {
    if (!Constants::isAndroid) {
        addBackdrop(m_loadingPicture, picture("LoadingScreen"));
        return;
    }
    addAcross(m_loadingPicture, picture("RuduLoader"), 0.9, 0.1);
    const Rect plank = screenPart({0.02, 0.71, 0.96, 0.28});
    addPicture(m_loadingPicture, picture("PlankLoader"), {plank.x, plank.y}).setSize(plank.width, plank.height);
}

void LoadingBanner::picturesLoaded() {
    addLoadingPicture();
    m_bannerAnimation = m_title.add<BannerAnimation>(BannerAnimation::Pictures{.background = picture("Banner"),
                                                                               .character = picture("CharacterLogo"),
                                                                               .logo = picture("MainLogo"),
                                                                               .splat = picture("SplatBanner"),
                                                                               .play = picture("BannerPlay"),
                                                                               .social = picture("FBButton")});
    m_bannerAnimation->setName("InitialOverlay");
    m_loader.reset();
    if (m_splashOver)
        removeSplash();
}

Texture LoadingBanner::picture(std::string_view name) const {
    return m_loader->texture(pathOf(name), 1, name);
}

void LoadingBanner::removeSplash() {
    m_splashOver = true;
    if (!m_splash || !m_bannerAnimation)
        return;
    m_splash->dispose();
    m_bannerAnimation->startAnimation();
}

void LoadingBanner::show() {
    setVisible(true);
    m_advert.showAd();
}

void LoadingBanner::hide() {
    setVisible(false);
    m_title.removeChildren();
}

} // namespace zumbary

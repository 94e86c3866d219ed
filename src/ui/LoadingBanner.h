// What covers the game while a screen loads. It lies on the classic layer, above everything else, and
// swallows all touches. A run opens with the splash and the title on it; later it shows the loading
// picture and a tip.
#pragma once

#include "engine/Instance.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"

namespace zumbary {

class Advert;
class BannerAnimation;
class LoaderQueue;

class LoadingBanner final : public Sprite, public Instance<LoadingBanner> {
public:
    LoadingBanner();
    ~LoadingBanner() override;

    // Takes the splash away and starts the title's animation, as soon as the title's pictures are in.
    void removeSplash();

    // Covers the screen, with a new tip.
    void show();
    // Uncovers it at once. The first time, that is also the end of the title.
    void hide();

    Advert& advert() const { return m_advert; }

private:
    void addSplash();
    void addLoadingPicture();
    void picturesLoaded();
    Texture picture(std::string_view name) const;

    Sprite& m_loadingPicture;
    Sprite& m_title;
    Ref<Sprite> m_splash;
    Advert& m_advert;
    Ref<BannerAnimation> bannerAnimation;
    std::unique_ptr<LoaderQueue> m_loader;
    Texture m_androidBackground; // Behind the splash and the loading picture alike.
    bool m_splashOver = false;
};

namespace Constants {

inline LoadingBanner& loadingBanner() {
    return LoadingBanner::get();
}

} // namespace Constants

} // namespace zumbary

// What covers the game while a screen loads. It lies on the classic layer, above everything else, and
// swallows all touches. A run opens with the splash and the title on it; later it shows the loading
// picture and a tip.
#pragma once

#include "engine/Instance.h"
#include "engine/display/Sprite.h"

namespace zumbary {

class Advert;
class BannerAnimation;
class BannerPictures;

class LoadingBanner final : public Sprite, public Instance<LoadingBanner> {
public:
    LoadingBanner();
    ~LoadingBanner() override;

    // Takes the splash away and starts the title's animation.
    void removeSplash();

    // Covers the screen, with a new tip.
    void show();
    // Uncovers it at once. The first time, that is also the end of the title.
    void hide();

    Advert& advert() const { return *m_advert; }

private:
    void addLoadingPicture();
    void addTitle();

    std::unique_ptr<BannerPictures> m_pictures;
    Ref<DisplayObject> m_splash;
    Ref<BannerAnimation> m_bannerAnimation;
    Advert* m_advert = nullptr;
};

} // namespace zumbary

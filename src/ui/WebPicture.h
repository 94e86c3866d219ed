// A picture from the web, as a container that stays empty until the picture has arrived. One that fails
// to load, or arrives after the container is gone, is dropped without a word.
#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace zumbary {

class LoaderQueue;

class WebPicture : public Sprite {
public:
    WebPicture();
    ~WebPicture() override;

    // Replaces what was shown or on its way. `arrived` is given the new image, to size and place it.
    void load(const std::string& address, std::function<void(Image&)> arrived);

private:
    void onDispose() override;

    std::unique_ptr<LoaderQueue> m_loader;
};

} // namespace zumbary

/*
 * Holds a loader only while a picture is on its way: arrival, failure and disposal each let go of
 * it.
 */
#include "ui/WebPicture.h"

#include "engine/io/LoaderQueue.h"

namespace zumbary {

// Defined here because the unique_ptr needs the whole LoaderQueue, which the header only declares.
WebPicture::WebPicture() = default;
WebPicture::~WebPicture() = default;

void WebPicture::load(const std::string& address, std::function<void(Image&)> arrived) {
    removeChildren();
    m_loader = std::make_unique<LoaderQueue>();
    m_loader->appendRemoteImage(address);
    m_loader->load(
        [this, address, arrived = std::move(arrived)] {
            Image& image = add<Image>(std::exchange(m_loader, nullptr)->texture(address));
            arrived(image);
        },
        [this](const std::string&) { m_loader.reset(); });
}

void WebPicture::onDispose() {
    m_loader.reset();
}

} // namespace zumbary

/*
 * Loads the picture found for a social id and sizes it before calling onLoaded; with no address,
 * nothing loads and onLoaded is not called.
 */
#include "ui/FacebookThumb.h"

#include "model/services/ProfilePictures.h"

namespace zumbary {

void FacebookThumb::addUser(std::string_view socialId, std::function<void()> onLoaded) {
    const std::string address = ProfilePictures::addressOf(socialId);
    if (address.empty())
        return;
    load(address, [this, onLoaded = std::move(onLoaded)](Image& picture) {
        picture.setSize(m_edge, m_edge);
        if (onLoaded)
            onLoaded();
    });
}

} // namespace zumbary

// A player's picture on the social network, shown as a square with its top left corner at the origin.
#pragma once

#include "ui/WebPicture.h"

namespace zumbary {

class FacebookThumb final : public WebPicture {
public:
    // In pixels. Set it before the picture arrives.
    void setSize(double edge) { m_edge = edge; }
    // `onLoaded` is called once the picture shows, and never if it fails to load or the thumb is gone.
    void addUser(std::string_view socialId, std::function<void()> onLoaded = {});

private:
    double m_edge = 0;
};

} // namespace zumbary

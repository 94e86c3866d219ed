// Knows where the social network keeps its users' pictures.
#pragma once

#include "engine/Instance.h"
#include "platform/WebAddress.h"

namespace zumbary {

class ProfilePictures final : public Instance<ProfilePictures> {
public:
    // The scheme and host of the picture service.
    explicit ProfilePictures(std::string origin) : m_origin(std::move(origin)) {}

    // Empty when there is no picture service, or no id.
    static std::string addressOf(std::string_view socialID) {
        const std::string& origin = get().m_origin;
        if (origin.empty() || socialID.empty())
            return {};
        return origin + "/" + percentEncoded(socialID) + "/picture?type=large&width=400&height=400";
    }

private:
    std::string m_origin;
};

} // namespace zumbary

// The pop-up messages that the server sends with its answer to the status check: a text, a picture, a
// question or a promotion.
#pragma once

#include <string>

namespace zumbary {

struct BasicMessage {
    virtual ~BasicMessage() = default;

    int id = 0;       // decides the order of showing
    std::string type; // one of ServerMessageStore::MESSAGE_TYPE_*
};

struct StandardMessage final : BasicMessage {
    std::string message;
};

struct BannerMessage final : BasicMessage {
    std::string url; // of the picture
};

struct YesNoMessage : BasicMessage {
    std::string message;
    std::string link; // what a yes follows
    std::string yesText;
    std::string noText;
};

struct PromoMessage final : YesNoMessage {
    std::string title;
};

} // namespace zumbary

// A pop-up message that the server sends with its answer to the status check: a text, a picture, a
// question or a promotion.
#pragma once

#include <string>

namespace zumbary {

// One record serves all four; a kind leaves empty the fields that it has no use for.
struct ServerMessage {
    int id = 0;          // decides the order of showing
    std::string type;    // one of ServerMessageStore::MESSAGE_TYPE_*
    std::string message; // all but banners
    std::string url;     // banners: the picture
    std::string link;    // questions and promotions: what a yes follows
    std::string yesText;
    std::string noText;
    std::string title; // promotions
};

} // namespace zumbary

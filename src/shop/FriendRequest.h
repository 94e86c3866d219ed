// A dialog's way to ask friends for something: it links the account first if need be, since a request
// must say whom it is from, and then lets the player choose friends in the social network's own dialog.
// If either is given up, nothing follows, and nothing does once the dialog is gone.
#pragma once

#include "dialogs/SocialConnect.h"
#include "model/services/FacebookConnection.h"

namespace zumbary {

class FriendRequest final {
public:
    // The title and the message are each shown after the player's name.
    FriendRequest(DisplayObject& host, std::string title, std::string message,
                  FacebookConnection::InviteCallback onChosen);

    void ask();

private:
    void chooseFriends();

    std::string m_title;
    std::string m_message;
    FacebookConnection::InviteCallback m_onChosen;
    SocialConnect m_connect;
};

} // namespace zumbary

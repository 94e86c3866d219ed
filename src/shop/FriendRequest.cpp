/*
 * Puts together an invitation under the player's saved name, going through account linking first
 * when the profile has no linked account; both routes end in the same friend chooser.
 */
#include "shop/FriendRequest.h"

#include "engine/display/DisplayObject.h"
#include "model/profile/ZumbaryPlayer.h"

namespace zumbary {

FriendRequest::FriendRequest(DisplayObject& host, std::string title, std::string message,
                             FacebookConnection::InviteCallback onChosen)
    : m_title(std::move(title)),
      m_message(std::move(message)),
      m_onChosen(host.weak(std::move(onChosen))),
      m_connect(host, [this](SocialConnect::Result result) {
          // Any other result ends the attempt here, and the callback is not called.
          if (SocialConnect::isLinked(result))
              chooseFriends();
      }) {}

void FriendRequest::ask() {
    if (ZumbaryPlayer::RetInstance().isLinked())
        chooseFriends();
    else
        m_connect.start();
}

void FriendRequest::chooseFriends() {
    // The name is read at this point and not in the constructor, so a request made right after
    // linking uses what the profile holds by then.
    const std::string& name = ZumbaryPlayer::RetInstance().GetPlayerSaveData().sPlayerName;
    FacebookConnection::inviteFriends(name + " " + m_title, name + " " + m_message, m_onChosen);
}

} // namespace zumbary

// Ties this install's account on the game server to the player's identity on the social network or, if
// that identity has an account already and the player agrees, retrieves that one. The holding pop-up is
// up meanwhile. However an attempt ends, the pop-up goes and Constants::initialFBLogin is cleared.
#pragma once

#include "ui/Poll.h"

namespace zumbary {

class MenuController;

class AccountLinker final {
public:
    explicit AccountLinker(MenuController& controller);

    // A new attempt takes the place of one that is under way.
    void linkFacebook();
    // Tells the server which of the player's friends have the game.
    void checkForFacebookFriends();

private:
    void checkForFacebookProfile();
    bool linkSettled();
    void checkForFBLinkSuccess();
    void checkRetrieveAccountConfirmation();
    void checkForRetrieveAccountSuccess();
    void finish();
    void reportRetrieveFailure();

    MenuController& m_controller;
    Owner m_calls;
    Poll m_step;
    Poll m_friends;
    Timer m_giveUp;
    std::string m_socialId;
    int facebookLinkTimeout = 0;
    std::ptrdiff_t m_queriesAhead = 0;
};

} // namespace zumbary

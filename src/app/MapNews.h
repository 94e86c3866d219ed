// What the player is told on arriving at the map, and how the map is kept up to date afterwards: the
// question about a newer version, the server's messages and the invitation; friends, gifts and coins.
#pragma once

#include "ui/Poll.h"

namespace zumbary {

class MenuController;

class MapNews final {
public:
    explicit MapNews(MenuController& controller);

    // For the first map of a run, and for every later one.
    void firstArrival();
    void laterArrival();

    // Fetches the friends' progress and the gifts, and then goes on with `updateMessages`.
    void updateServerInfo();
    // Refreshes the map's coin counter and inbox badge, now and every few seconds until stopped.
    void updateMessages();
    void stopUpdating() { recheckMessages.cancel(); }

private:
    void checkShowMessage();

    MenuController& m_controller;
    Poll m_versionAnswer;
    Timer recheckMessages;
    bool showInviteFriends = true;
};

} // namespace zumbary

// The game without pictures, for the length of one run: it creates the profile, the server client and
// the outside services, and when it goes it writes the profile and leaves nothing behind. It needs the
// Engine, and must outlive whatever is on the stage.
#pragma once

#include "catalogue/RunState.h"
#include "model/levels/LevelData.h"
#include "model/profile/DailyCheck.h"
#include "model/profile/ZumbaryPlayer.h"
#include "model/server/ServerQuery.h"
#include "model/server/ZumbaryMessageManager.h"
#include "model/services/FacebookConnection.h"
#include "model/services/FlurrySystem.h"
#include "model/services/ProfilePictures.h"
#include "model/services/ScoresAndAwards.h"
#include "model/services/TwitterConnection.h"

namespace zumbary {

class Model final {
public:
    // `gateway` overrides the game server of the settings: its scheme and host, with or without the
    // gateway's path. Unless the settings name a picture service, it serves the profile pictures too.
    explicit Model(const std::string& gateway = {});
    ~Model();

private:
    Constants::RunScope m_run;
    ZumbaryPlayer m_player;
    DailyCheck m_dailyCheck;
    ServerQuery m_server;
    ZumbaryMessageManager m_messages;
    FacebookConnection m_facebook;
    TwitterConnection m_twitter;
    ProfilePictures m_pictures;
    FlurrySystem m_analytics;
    ScoresAndAwards m_gameService;
    LevelData m_levels;
};

} // namespace zumbary

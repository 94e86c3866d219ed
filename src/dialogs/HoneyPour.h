// The results' jar, with the level's honey in a meter beneath it, waiting to be poured. It only
// shows, and changes nothing in the profile. Its parts are hidden until they drop in. The origin is its centre.
#pragma once

#include "engine/display/Sprite.h"

namespace zumbary {

class GameScore;
class HoneyJar;

class HoneyPour final : public Sprite {
public:
    HoneyPour(int jarHoney, int levelHoney, int honeyTarget);

    void dropInJar();
    // With it comes the Royal Seal, if the player's honey owes something to it.
    void dropInMeter();
    // Takes HoneyJar::HONEY_FILL_SPEED.
    void pour();
    void fadeOut();

private:
    void dropIn(DisplayObject& part);

    int m_levelHoney;
    HoneyJar& m_jar;
    GameScore& m_meter;
    Sprite& m_royalSeal;
};

} // namespace zumbary

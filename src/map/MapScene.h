// The base of the short scenes that are played over the map: one character at a time rises at the bottom
// right and speaks through one bubble. Touches pass through a scene to the map screen, which tells it of them.
#pragma once

#include "engine/display/Sprite.h"
#include "engine/tween/Timer.h"
#include "map/SceneCharacter.h"

namespace zumbary {

class MapNavigation;
class MapUI;
class MapWorld;
class SpeechBubble;

// The parts of the map screen that a scene directs. They last as long as the scene does.
struct MapParts {
    MapWorld& world;
    MapUI& ui;
    MapNavigation& navigation;
};

class MapScene : public Sprite {
public:
    // While it does, the player cannot move the map.
    virtual bool holdsMap() const { return false; }
    // A finger has been lifted, anywhere on the screen.
    virtual void onTouchEnded() {}

protected:
    static constexpr double SLIDE_TIME = 0.5;

    explicit MapScene(const MapParts& map);

    SceneCharacter& addCharacter(const SceneCharacter::Role& role);
    // The character rises, and speaks once it is up.
    void enterAndSay(SceneCharacter& speaker, std::string_view line, double seconds);
    void say(const SceneCharacter& speaker, std::string_view line, double seconds);
    void hideBubble();
    // The character sinks, and takes with it what it was still to say.
    void leave(SceneCharacter& speaker, double seconds = SLIDE_TIME);

    MapParts m_map;

private:
    Ref<SpeechBubble> m_SpeechBubble;
    Timer m_pendingLine{*this};
};

} // namespace zumbary

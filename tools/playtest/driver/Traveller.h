// Finds the way through the whole game by touches alone, from wherever it stands: past the title, the story and the
// tutorials, out of any dialog, across the map and through a level. It keeps no plan, but looks at the screen before
// each move, so anything may happen between two of them. While the tutorial lasts it goes where that leads.
#pragma once

#include "playtest/driver/Playtest.h"

namespace zumbary {

class GameController;
class MapWorld;
class Overlay;

class Traveller final {
public:
    enum class Intent { Win, Lose };

    explicit Traveller(Playtest& game) : m_game(game) {}

    // The level must be unlocked. It is played over and over, until the traveller is sent elsewhere.
    void headForLevel(int id, Intent intent = Intent::Win);
    void headForMap() { m_level.reset(); }

    // One touch, or a moment's wait.
    void move();
    // Moves until the condition holds, and throws if it never does: then no touch leads on.
    void moveUntil(std::string_view aim, const std::function<bool()>& arrived);

    // The map is zoomed in with nothing over it, and its controls take touches.
    bool isOnMap();
    // The results of a level are open.
    bool seesResults();
    // The level on the game screen; null on any other.
    GameController* level();

    // The level that the story goes on with, on the main road or the extra quest; none once that is complete. It is
    // one that has been won already when an island is short of honey.
    static std::optional<int> nextLevel(bool extraQuest);

private:
    bool touchSomething();
    bool leaveDialog(Overlay& dialog);
    bool leaveResults();
    bool play(GameController& level);
    bool crossMap(MapWorld& world);
    bool tapSea(const MapWorld& world);
    bool wantsToPlay(int id) const;
    MapWorld* map();
    bool press(std::string_view title) { return m_game.tapIfShown(Target::text(std::string(title))); }
    bool tapNamed(std::string name) { return m_game.tapIfShown(Target::named(std::move(name))); }
    bool close() { return tapNamed("CloseButton"); }

    Playtest& m_game;
    std::optional<int> m_level;
    Intent m_intent = Intent::Win;
};

} // namespace zumbary

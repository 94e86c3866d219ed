// The screens, scenes and dialogs of the game, and how often a playtest has come upon each.
#pragma once

#include <iosfwd>
#include <map>
#include <string_view>
#include <vector>

namespace zumbary {

class Stage;

class Places final {
public:
    // Notes those that are on screen.
    void look(Stage& stage);
    // Some can only be reached with a server.
    std::vector<std::string_view> missed(bool online) const;
    void print(std::ostream& out) const;

private:
    std::map<std::string_view, int> m_visits;
    std::vector<std::string_view> m_inView;
};

} // namespace zumbary

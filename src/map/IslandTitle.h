// The sign beside an island, with its title and, once a level is won, how many are.
#pragma once

#include "engine/display/Sprite.h"

namespace zumbary {

class TextField;

class IslandTitle final : public Sprite {
public:
    explicit IslandTitle(std::string_view title);

    void setCompleteState(int done, int total);

private:
    std::string m_title;
    TextField* titleText = nullptr;
};

} // namespace zumbary

// The tip on the loading banner. It is not ready until there has been time to read it, and the banner
// stays up for that long.
#pragma once

#include "engine/display/Sprite.h"

namespace zumbary {

class TextField;

class Advert final : public Sprite {
public:
    Advert();

    // The tips that are of use to this player.
    static std::vector<std::string_view> tipPool();

    // Moves the tip into this part of the stage, where the picture behind it has its sign.
    void placeTip(const Rect& area);

    void showAd();
    void hideAd();
    void displayFinished() { m_ready = true; }
    bool ready() const { return m_ready; }

private:
    TextField& m_tip;
    bool m_ready = true;
};

} // namespace zumbary

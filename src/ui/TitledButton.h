// A button with a title on its face: what the game's text buttons have in common.
#pragma once

#include "engine/display/Button.h"
#include "engine/display/TextField.h"

namespace zumbary {

class TitledButton : public Button {
public:
    void updateText(std::string_view title) { m_title.setText(title); }
    const std::string& title() const { return m_title.text(); }

protected:
    struct Look {
        std::string_view up; // Pictures of the achievements sheet.
        std::string_view down;
        Colour colour = 0;
        Colour glow = 0;
        double size = 72;     // Design units.
        double indent = 0.15; // Where the title begins, as a share of the width.
        double span = 0.7;    // And how much of the width it has.
    };

    TitledButton(std::string_view title, const Look& look);

private:
    TextField& m_title;
};

} // namespace zumbary

// A character of the story or of a scene on the map: a still picture that slides up from below the screen's
// bottom edge, and down again. Its x is that of its middle.
#pragma once

#include "engine/display/Image.h"

namespace zumbary {

class SceneCharacter final : public Image {
public:
    struct Role {
        std::string_view picture;
        double shown; // The share of its height that rises above the edge.
        // On the map: where its bubble's tail ends, in design units from the middle of its top edge.
        Point bubbleOffset;
    };

    static constexpr double RUDU_OFFSET_CEREMONY_Y = 0.85;

    static constexpr Role BOSS{"Tut_Char_Boss", 1, {}};
    static constexpr Role BEN{"Tut_Char_BKBill", 1, {-235, 380}};
    static constexpr Role GLAD_BEN{"Tut_Char_BenGlad", 1, BEN.bubbleOffset};
    static constexpr Role RUDU{"Tut_Char_Rudu", RUDU_OFFSET_CEREMONY_Y, {-170, 100}};
    static constexpr Role VAVIV{"VavivI", 1, {-125, 170}};

    // It starts out of sight.
    explicit SceneCharacter(const Role& role);

    const Role& role() const { return m_role; }
    // Of its top edge, once it has entered.
    double restingY() const { return m_restingY; }
    void enter(double seconds);
    void leave(double seconds);

private:
    const Role& m_role;
    double m_restingY;
};

} // namespace zumbary

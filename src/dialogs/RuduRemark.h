// Rudu as he stands in a dialog, with a speech bubble at his left. His pictures come with the game
// screen. The origin is the top left corner of his head, and nothing here takes touches.
#pragma once

#include "engine/display/Sprite.h"

namespace zumbary {

class RuduAnimation;
class TextField;

class RuduRemark final : public Sprite {
public:
    // From his antennae to his feet, in design units.
    static constexpr double HEIGHT = 490;

    RuduRemark();

    void lookSad();
    // The bubble pops out of him, after folding away what he said before.
    void say(std::string_view text);
    void sayAtOnce(std::string_view text);

private:
    void unfold(std::string_view text);

    Sprite& m_bubble;
    RuduAnimation& m_rudu;
    TextField* m_text = nullptr;
};

} // namespace zumbary

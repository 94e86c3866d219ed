// A yellow banner with a title on one line, which shrinks where it is too long for the band. It is placed
// by its centre and takes no touches.
#pragma once

#include "engine/display/Sprite.h"

namespace zumbary {

class TextField;

class TitleBar final : public Sprite {
public:
    explicit TitleBar(std::string_view title);

    void updateTitle(std::string_view title);

private:
    TextField* m_title = nullptr;
};

} // namespace zumbary

#include "ui/TitledButton.h"

#include "ui/Pictures.h"
#include "ui/Text.h"

namespace zumbary {

TitledButton::TitledButton(std::string_view title, const Look& look)
    : Button(achievementsTexture(look.up), achievementsTexture(look.down)),
      m_title(addText(*this, {look.indent * width(), 0, look.span * width(), height()}, title,
                      colouredText(look.size, look.colour, {.glow = look.glow}))) {}

} // namespace zumbary

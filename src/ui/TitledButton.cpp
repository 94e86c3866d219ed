#include "ui/TitledButton.h"

#include "ui/Pictures.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

// Of the height. Within it, two short words shrink to one line rather than fill the button with two.
constexpr double TITLE_MARGIN = 0.19;

} // namespace

TitledButton::TitledButton(std::string_view title, const Look& look)
    : Button(achievementsTexture(look.up), achievementsTexture(look.down)),
      m_title(addText(
          *this,
          {look.indent * width(), TITLE_MARGIN * height(), look.span * width(), (1 - 2 * TITLE_MARGIN) * height()},
          title, colouredText(look.size, look.colour, {.glow = look.glow}))) {}

} // namespace zumbary

#include "ui/TitleBar.h"

#include "ui/Pictures.h"
#include "ui/Text.h"

namespace zumbary {

TitleBar::TitleBar(std::string_view title) {
    const Image& banner = addPicture(*this, achievementsTexture("TitleBar_Yellow"));
    m_title = &addText(*this, banner.bounds(), title, whiteText(82, {.glow = BLACK}));
    alignPivot();
    setTouchable(false);
    flatten();
}

void TitleBar::updateTitle(std::string_view title) {
    m_title->setText(title);
}

} // namespace zumbary

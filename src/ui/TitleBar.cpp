#include "ui/TitleBar.h"

#include "ui/Pictures.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

// The share of the banner's width that a title may fill: the band between the tails, inside its rim.
constexpr double PLATE_SHARE = 0.76;

TextFormat titleFormat() {
    return whiteText(82, {.shrinkToFit = false, .glow = BLACK, .wrap = false});
}

} // namespace

TitleBar::TitleBar(std::string_view title) {
    const Image& banner = addPicture(*this, achievementsTexture("TitleBar_Yellow"));
    m_title = &addText(*this, banner.bounds(), "", titleFormat());
    updateTitle(title);
    alignPivot();
    setTouchable(false);
    flatten();
}

// The fixed titles fit the band at their full size; a server's may not.
void TitleBar::updateTitle(std::string_view title) {
    TextFormat format = titleFormat();
    m_title->setText(title);
    m_title->setFormat(format);
    const double room = PLATE_SHARE * m_title->width();
    if (const double width = m_title->textBounds().width; width > room) {
        format.size *= room / width;
        m_title->setFormat(format);
    }
}

} // namespace zumbary

/*
 * Lays the title over the signpost picture and adds the count of won levels below it.
 */
#include "map/IslandTitle.h"

#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

constexpr double TITLE_SIZE = 76;
// The board inside its frame.
constexpr double TITLE_MARGIN = 42;
constexpr double TITLE_TOP = 40;
constexpr double TITLE_HEIGHT = 0.5; // Of the sign's.

} // namespace

IslandTitle::IslandTitle(std::string_view title) : m_title(title) {
    const Image& sign = add<Image>(mapTexture("island_signpost"));
    const double margin = scaled(TITLE_MARGIN);
    // Equal margins left and right keep the text box in the middle of the sign.
    titleText = &addText(*this, {margin, scaled(TITLE_TOP), sign.width() - 2 * margin, sign.height() * TITLE_HEIGHT},
                         title, whiteText(TITLE_SIZE, {.glow = HONEY_EDGE}));
}

void IslandTitle::setCompleteState(int done, int total) {
    // Always built from the bare title, so a new count replaces the old one: 3 of 12 adds a line
    // "3/12". With none won, the text is left as it is.
    if (done > 0)
        titleText->setText(m_title + "\n" + std::to_string(done) + "/" + std::to_string(total));
}

} // namespace zumbary

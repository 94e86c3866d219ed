/*
 * Lays out the help and the credits as long columns of text inside a scrolling container. The
 * wording sits in two constant tables, and each write function walks its table and hands the texts
 * to a Column. The Column measures each text once it is laid out and starts the next one below it,
 * so the order of the calls is the order on the page.
 */
#include "dialogs/OptionsPages.h"

#include "catalogue/TextLibrary.h"
#include "engine/display/ScrollContainer.h"
#include "model/profile/ZumbaryPlayer.h"
#include "ui/Layout.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

using namespace TextLibrary;

struct HelpSection {
    FixedText title;
    FixedText body;
};

struct CreditsSection {
    FixedText title;
    // Entries left out of an initializer are empty, and writeCredits skips them.
    std::array<FixedText, 3> lines; // As many as there are.
};

constexpr std::array<HelpSection, 6> HELP{{
    {OPTIONS_OVERLAY_HELP_TITLE_01, OPTIONS_OVERLAY_HELP_BODY_01},
    {OPTIONS_OVERLAY_HELP_TITLE_02, OPTIONS_OVERLAY_HELP_BODY_02},
    {OPTIONS_OVERLAY_HELP_TITLE_03, OPTIONS_OVERLAY_HELP_BODY_03},
    {OPTIONS_OVERLAY_HELP_TITLE_04, OPTIONS_OVERLAY_HELP_BODY_04},
    {OPTIONS_OVERLAY_HELP_TITLE_05, OPTIONS_OVERLAY_HELP_BODY_05},
    {OPTIONS_OVERLAY_HELP_TITLE_06, OPTIONS_OVERLAY_HELP_BODY_06},
}};

// The size has to match the number of entries: a larger one would compile and add blank sections
// at the end.
constexpr std::array<CreditsSection, 17> CREDITS{{
    {OPTIONS_OVERLAY_CREDITS_TITLE_01, {OPTIONS_OVERLAY_CREDITS_BODY_01A}},
    {OPTIONS_OVERLAY_CREDITS_TITLE_02, {OPTIONS_OVERLAY_CREDITS_BODY_02A}},
    {OPTIONS_OVERLAY_CREDITS_TITLE_03, {OPTIONS_OVERLAY_CREDITS_BODY_03A}},
    {OPTIONS_OVERLAY_CREDITS_TITLE_04, {OPTIONS_OVERLAY_CREDITS_BODY_04A, OPTIONS_OVERLAY_CREDITS_BODY_04B}},
    {OPTIONS_OVERLAY_CREDITS_TITLE_05,
     {OPTIONS_OVERLAY_CREDITS_BODY_05A, OPTIONS_OVERLAY_CREDITS_BODY_05B, OPTIONS_OVERLAY_CREDITS_BODY_05C}},
    {OPTIONS_OVERLAY_CREDITS_TITLE_06, {OPTIONS_OVERLAY_CREDITS_BODY_06A, OPTIONS_OVERLAY_CREDITS_BODY_06B}},
    {OPTIONS_OVERLAY_CREDITS_TITLE_07, {OPTIONS_OVERLAY_CREDITS_BODY_07A}},
    {OPTIONS_OVERLAY_CREDITS_TITLE_08, {OPTIONS_OVERLAY_CREDITS_BODY_08A}},
    {OPTIONS_OVERLAY_CREDITS_TITLE_09, {OPTIONS_OVERLAY_CREDITS_BODY_09A}},
    {OPTIONS_OVERLAY_CREDITS_TITLE_10, {OPTIONS_OVERLAY_CREDITS_BODY_10A}},
    {OPTIONS_OVERLAY_CREDITS_TITLE_11, {OPTIONS_OVERLAY_CREDITS_BODY_11A}},
    {OPTIONS_OVERLAY_CREDITS_TITLE_12, {OPTIONS_OVERLAY_CREDITS_BODY_12A}},
    {OPTIONS_OVERLAY_CREDITS_TITLE_13, {OPTIONS_OVERLAY_CREDITS_BODY_13A}},
    {OPTIONS_OVERLAY_CREDITS_TITLE_14, {OPTIONS_OVERLAY_CREDITS_BODY_14A}},
    {OPTIONS_OVERLAY_CREDITS_TITLE_15, {OPTIONS_OVERLAY_CREDITS_BODY_15A}},
    {OPTIONS_OVERLAY_CREDITS_TITLE_16, {OPTIONS_OVERLAY_CREDITS_BODY_16A}},
    {OPTIONS_OVERLAY_CREDITS_TITLE_17, {OPTIONS_OVERLAY_CREDITS_BODY_17A}},
}};

constexpr double HEADING_SIZE = 52;
constexpr double PARAGRAPH_SIZE = 42;
constexpr double SECTION_GAP = 20;
// Unlike the other measures, this one is not scaled.
constexpr double LINE_GAP = 5; // Pixels.
constexpr double MARGIN = 24;  // Keeps the text clear of the scroll bar.

// Writes down a page, each text below the last.
class Column final {
public:
    // Starts at the top of the page, so a page takes one Column; a second would write over the
    // first. The page is held by reference and must outlive it.
    explicit Column(ScrollContainer& page) : m_page(page) {}

    void addHeading(std::string_view text, HAlign align) { add(text, HEADING_SIZE, GOLD, true, align); }
    void addLine(std::string_view text, double size, HAlign align) { add(text, size, WHITE, false, align); }
    // Adds space without a text, so the last section also has a gap beneath it.
    void endSection() { m_bottom += scaled(SECTION_GAP); }

private:
    void add(std::string_view text, double size, Colour colour, bool bold, HAlign align) {
        const TextStyle style{.bold = bold, .hAlign = align, .vAlign = VAlign::Top, .shrinkToFit = false};
        // The width loses the margin twice, once on each side. The height is only provisional, as
        // much as the page shows at once, until the text has been measured.
        const Rect box{scaled(MARGIN), m_bottom, m_page.width() - scaled(2 * MARGIN), m_page.height()};
        TextField& field = addText(m_page.content(), box, text, colouredText(size, colour, style));
        // The field shrinks to its text, or the next one would start a whole page further down. At
        // a scale of 1, a heading 60 high makes a field of 65, a body 200 high then runs from 65
        // to 270, and the next section starts at 290.
        field.setHeight(field.textBounds().height + LINE_GAP);
        m_bottom += field.height();
    }

    ScrollContainer& m_page;
    // Where the next text begins, in pixels from the top of the content.
    double m_bottom = 0;
};

} // namespace

void writeHelp(ScrollContainer& page) {
    Column column(page);
    for (const HelpSection& section : HELP) {
        column.addHeading(section.title, HAlign::Left);
        column.addLine(section.body, PARAGRAPH_SIZE, HAlign::Left);
        column.endSection();
    }
    // Read as the page is written, so the number shown is the one the profile held when the dialog
    // was built.
    const int id = ZumbaryPlayer::RetInstance().GetPlayerSaveData().iPlayerID;
    column.addLine(OPTIONS_OVERLAY_HELP_ID + std::to_string(id), PARAGRAPH_SIZE, HAlign::Centre);
}

void writeCredits(ScrollContainer& page) {
    Column column(page);
    for (const CreditsSection& section : CREDITS) {
        column.addHeading(section.title, HAlign::Centre);
        // A section prints one to three lines, all in the size of the heading but white and not
        // bold.
        for (const FixedText line : section.lines)
            if (!line.empty())
                column.addLine(line, HEADING_SIZE, HAlign::Centre);
        column.endSection();
    }
}

} // namespace zumbary

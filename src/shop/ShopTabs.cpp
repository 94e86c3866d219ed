/*
 * Pairs each tab button with a page and switches between them by visibility, so hidden pages keep
 * their cells. A button's name holds the stem of its pictures, from which SelectTab() finds the
 * active or inactive one. The pages all share one window, worked out from the frame in the
 * constructor.
 */
#include "shop/ShopTabs.h"

#include "dialogs/Overlay.h"
#include "engine/display/Quad.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace zumbary {
namespace {

constexpr Point FIRST_TAB{38, 164};
constexpr double PAGE_TOP = 274;
constexpr double BORDER = 34; // The frame's own, which the pages keep clear of.

// The line that the tabs stand on, and under which the pages scroll away.
constexpr double LEDGE_HEIGHT = 8;
constexpr Colour LEDGE_COLOUR = 0xF09A16;

const Texture& tabTexture(std::string_view stem, bool active) {
    return popupTexture(std::string(stem) + (active ? "_active" : "_inactive"));
}

} // namespace

ShopTabs::ShopTabs(const Rect& frame)
    : m_window{scaled(BORDER), scaled(PAGE_TOP), frame.width - scaled(2 * BORDER),
               frame.height - scaled(PAGE_TOP + BORDER)} {
    // The whole object moves to the frame's corner, so m_window and the tabs are placed relative
    // to it and use only the frame's size.
    setPosition(frame.x, frame.y);
    add<Quad>(m_window.width, scaled(LEDGE_HEIGHT), LEDGE_COLOUR)
        .setPosition(m_window.x, m_window.y - scaled(LEDGE_HEIGHT));
}

ShopPage& ShopTabs::addTab(std::string_view stem) {
    Button& button = add<Button>(tabTexture(stem, false), tabTexture(stem, true));
    // Must be set before SelectTab() runs below, which reads the stem back from it.
    button.setName(stem);
    button.setPosition(m_tabs.empty() ? scaled(FIRST_TAB.x) : m_tabs.back().button.bounds().right(),
                       scaled(FIRST_TAB.y));
    // Capturing the button by reference survives the growth of m_tabs, since the vector holds
    // references to the children and not the buttons themselves.
    Overlay::onPress(button, [this, &button] { SelectTab(button); });

    ShopPage& page = add<ShopPage>(m_window.width, m_window.height);
    page.setPosition(m_window.x, m_window.y);
    m_tabs.push_back({button, page});
    // Repeated after each addition, which hides the new page and puts the first tab back in front.
    SelectTab(m_tabs.front().button);
    return page;
}

void ShopTabs::disableTabs() {
    for (const Tab& tab : m_tabs)
        tab.button.setEnabled(false);
}

void ShopTabs::SelectTab(const Button& chosen) {
    for (const Tab& tab : m_tabs) {
        // Compared by address, so the argument must be one of the buttons held in m_tabs; any
        // other would hide all the pages.
        const bool active = &tab.button == &chosen;
        tab.button.setUpState(tabTexture(tab.button.name(), active));
        tab.page.setVisible(active);
    }
}

} // namespace zumbary

/*
 * Supplies the default behaviour of a screen: its name, its bottom child and the plain state
 * changes of the protocol. The constructor sets the layout factors before it makes the background,
 * because makeGameBackground() reads fBackgroundScale and fBackgroundY. Those factors live in
 * Constants and so are shared by all screens. Showing and hiding take effect at once here, which
 * is why both leave pbReady true.
 */
#include "ui/BasicMenu.h"

#include "catalogue/Names.h"
#include "ui/ExternalAssets.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace zumbary {
namespace {

struct LayoutFactors {
    double designHeight;
    double imageScale;
    double backgroundScale;
    double backgroundY;
    Point grid;
};

// Looked up by exact height, so the rows need no sorting, but each height may appear only once to
// have an effect.
constexpr std::array<LayoutFactors, 10> LAYOUT_FACTORS{{
    {480, 0.25, 0.5, -68, {27, 34}},
    {720, 0.375, 0.75, 0, {27, 99}},
    {900, 0.455555, 0.75, 0, {27, 99}},
    {960, 0.5, 1, -136, {55, 69}},
    {1136, 0.5, 1, 0, {55, 69}},
    {1024, 0.5, 0.5, 0, {119, 112}},
    {1200, 0.666667, 1, 0, {119, 112}},
    // At 0.75 the play screen, 2000 units tall, would run 150 pixels off the foot of a 1350-pixel screen.
    {1350, 0.666667, 1, 0, {119, 112}},
    {1704, 0.75, 1, 0, {119, 112}},
    {2048, 1, 1, 0, {238, 224}},
}};

} // namespace

BasicMenu::BasicMenu(std::string_view menuRef) {
    setName(menuRef);
    setLayoutFactors();
    // Other screens get an empty sprite, so pxBackground can be used the same way on each of them.
    pxBackground = addChild(menuRef == Constants::MENU_GAME ? makeGameBackground() : make<Sprite>());
    pxBackground->setTouchable(false);
}

void BasicMenu::setLayoutFactors() {
    const auto row = std::ranges::find(LAYOUT_FACTORS, Constants::fGlobalHeight, &LayoutFactors::designHeight);
    // A height without a row leaves the factors in Constants as they were.
    if (row == LAYOUT_FACTORS.end())
        return;
    Constants::fImageScale = row->imageScale;
    Constants::fBackgroundScale = row->backgroundScale;
    Constants::fBackgroundY = row->backgroundY;
    Constants::fGridX = row->grid.x;
    Constants::fGridY = row->grid.y;
}

Owned<Sprite> BasicMenu::makeGameBackground() {
    auto background = make<Sprite>();
    background->add<Image>(ExternalAssets::getBackground(Constants::AREA_GAME));
    background->setOpaque(true);
    background->setTouchable(false);
    // Android stretches the picture to the real screen. Elsewhere the factors place it: at a
    // design height of 960 it keeps its size and moves up by 136.
    if (Constants::isAndroid) {
        background->setSize(Constants::realWidth, Constants::realHeight);
    } else {
        background->setY(Constants::fBackgroundY);
        background->setScale(Constants::fBackgroundScale);
    }
    return background;
}

std::string BasicMenu::ActivateMenu() {
    m_bMenuActive = true;
    return name();
}

void BasicMenu::DeactivateMenu() {
    m_bMenuActive = false;
}

void BasicMenu::showMenu() {
    pbReady = true;
    setVisible(true);
}

void BasicMenu::hideMenu() {
    pbReady = true;
    setVisible(false);
}

void BasicMenu::destroy() {
    if (pxBackground)
        pxBackground->dispose();
}

} // namespace zumbary

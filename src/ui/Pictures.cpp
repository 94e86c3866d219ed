/*
 * Looks up textures in the loaded sheets and puts them on screen as images, buttons or touch
 * areas. The functions build on one another: addPicture places by a corner and turns touches off,
 * addCentred moves the pivot to the middle, and the sunburst and the backdrop start from that.
 * Positions are used as given, so callers scale design units first; only the sunburst's width is
 * scaled here.
 */
#include "ui/Pictures.h"

#include "engine/display/Quad.h"
#include "ui/ExternalAssets.h"
#include "ui/Layout.h"

namespace zumbary {

const Texture& gameTexture(std::string_view name) {
    return ExternalAssets::getAtlas(Constants::AREA_GAME).getTexture(name);
}

const Texture& hiveTexture(std::string_view name) {
    return ExternalAssets::getAtlas(Constants::AREA_BOARD).getTexture(name);
}

const Texture& mapTexture(std::string_view name) {
    return ExternalAssets::getAtlas(Constants::AREA_MAP, name).getTexture(name);
}

const Texture& popupTexture(std::string_view name) {
    // The name goes to both calls, since it also decides which sheet is asked.
    return ExternalAssets::getOverlayAtlas(name).getTexture(name);
}

const Texture& tutorialTexture(std::string_view name) {
    return ExternalAssets::getTutAtlas().getTexture(name);
}

const Texture& achievementsTexture(std::string_view name) {
    return ExternalAssets::getAchievementsAtlas().getTexture(name);
}

Image& addPicture(Sprite& parent, const Texture& texture, Point topLeft) {
    Image& image = parent.add<Image>(texture);
    image.setPosition(topLeft);
    image.setTouchable(false);
    return image;
}

Image& addCentred(Sprite& parent, const Texture& texture, Point centre) {
    Image& image = addPicture(parent, texture, centre);
    image.alignPivot();
    return image;
}

Image& addSunburst(Sprite& parent, Point centre, double width) {
    Image& rays = addCentred(parent, popupTexture("Sunburst"), centre);
    scaleToWidth(rays, scaled(width));
    return rays;
}

Button& addPictureButton(Sprite& parent, const std::string& name, Point centre) {
    Button& button = parent.add<Button>(popupTexture(name + "_idle"), popupTexture(name + "_active"));
    placeAt(button, centre);
    return button;
}

Image& addBackdrop(Sprite& parent, const Texture& texture) {
    const Rect screen = screenRect();
    Image& image = addCentred(parent, texture, screen.centre());
    // The larger ratio leaves no gap. A 1000 by 1000 picture on a 2000 by 1000 screen has ratios 2
    // and 1, so it grows to 2000 by 2000 and loses 500 at the top and at the bottom.
    image.setScale(std::max(screen.width / texture.width(), screen.height / texture.height()));
    image.setOpaque(true);
    // Undoes what addPicture has set, so that touches stop at the backdrop.
    image.setTouchable(true);
    return image;
}

void addAcrossScreen(Sprite& parent, const Texture& texture, double width, double top) {
    // A width of 0.6 leaves 0.4, so the left edge lies at 0.2 of the screen.
    Image& image = addPicture(parent, texture, screenPoint((1 - width) / 2, top));
    scaleToWidth(image, width * Constants::realWidth);
}

DisplayObject& addTouchArea(Sprite& parent, const Rect& area) {
    Quad& quad = parent.add<Quad>(area.width, area.height);
    quad.setPosition(area.x, area.y);
    quad.setAlpha(0);
    return quad;
}

void scaleToWidth(DisplayObject& object, double width) {
    // Measured without the object's own scale, so an earlier scale does not add up with this one.
    // The object must have a width above zero.
    object.setScale(width / object.localBounds().width);
}

void placeAt(DisplayObject& object, Point point, double across, double down) {
    const Rect bounds = object.bounds();
    const Point anchor{bounds.x + bounds.width * across, bounds.y + bounds.height * down};
    // Moves by the distance still missing, so the pivot does not matter: with bounds from 10 to
    // 50, the middle is 30, and a point at 100 shifts the object by 70.
    object.setPosition(object.position() + point - anchor);
}

} // namespace zumbary

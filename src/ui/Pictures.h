// Pictures by sheet and name, and the usual ways of placing one. A name that its sheet does not hold,
// or a sheet of the other screen, is an error that says so.
//
//     Image& coin = addCentred(*this, popupTexture("coinicon"), scaled(40, 40));
#pragma once

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace zumbary {

// On the game screen only.
const Texture& gameTexture(std::string_view name);
const Texture& hiveTexture(std::string_view name);
// On the map only; an island's scenery goes by its theme.
const Texture& mapTexture(std::string_view name);
// Anywhere.
const Texture& popupTexture(std::string_view name);
const Texture& tutorialTexture(std::string_view name);
const Texture& achievementsTexture(std::string_view name);

// Add an image that takes no touches, placed by its top left corner or by its centre.
Image& addPicture(Sprite& parent, const Texture& texture, Point topLeft = {});
Image& addCentred(Sprite& parent, const Texture& texture, Point centre = {});

// Adds rays of light, so many design units across, for something to be shown off in front of.
Image& addSunburst(Sprite& parent, Point centre, double width);

// Adds a button by its centre. Its pictures are the dialog sheet's `name`_idle and `name`_active.
Button& addPictureButton(Sprite& parent, const std::string& name, Point centre);

// Adds an opaque picture that covers the screen, cropped to its shape, and takes every touch.
Image& addBackdrop(Sprite& parent, const Texture& texture);
// Adds a picture in the middle of the screen's width. Its width and its top are shares of the screen's.
void addAcrossScreen(Sprite& parent, const Texture& texture, double width, double top);
// Adds something unseen that takes the touches in an area.
DisplayObject& addTouchArea(Sprite& parent, const Rect& area);

// Scales an object to a width, keeping its proportions.
void scaleToWidth(DisplayObject& object, double width);
// Moves an object so that the point at these shares of its bounds lies at `point` of its parent.
void placeAt(DisplayObject& object, Point point, double across = 0.5, double down = 0.5);

} // namespace zumbary

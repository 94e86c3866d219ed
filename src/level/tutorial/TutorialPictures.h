// What the tutorial's bubble shows when a plain line is not enough.
#pragma once

#include "engine/display/DisplayObject.h"

namespace zumbary {

// A title and a few lines about the two ways of aiming.
Owned<DisplayObject> makeControlsPicture();
// A line above a hand that swipes to and fro.
Owned<DisplayObject> makeSwipePicture();
// A tapping hand at a place given in design units.
Owned<DisplayObject> makeHandPicture(Point place);

} // namespace zumbary

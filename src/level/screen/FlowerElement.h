// The picture of whatever fits a cell: a flower, a wax plug or a honey cell on the board, or the flower
// or power-up that is about to be fired. It is placed by its centre and takes no touches.
#pragma once

#include "engine/display/Image.h"
#include "model/board/Landing.h"

namespace zumbary {

class FlowerElement final : public Image {
public:
    explicit FlowerElement(int code = Constants::FLOWER_TYPE_RED);

    // The picture of a cell code. Only colours have a gilded one.
    static std::string_view GetFlowerType(int code, bool gilded = false);

    void show(Projectile projectile);
    // Grows into its cell with a twist.
    void popIn(bool thenWiggle);
    // Swings gently from now on.
    void WiggleFlower();
    // Swells, fades and disposes of itself; a falling one is tossed aside as well.
    void StartFlowerRemoval(bool falling);
};

} // namespace zumbary

/*
 * Stacks the backdrop, Rudu and the plank in that order, and stretches the plank to fill its
 * rectangle whatever its own proportions.
 */
#include "ui/AndroidLoading.h"

#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace zumbary {

AndroidLoading::AndroidLoading(const Texture& background, const Texture& rudu, const Texture& plank) {
    addBackdrop(*this, background);
    addAcrossScreen(*this, rudu, 0.9, 0.1);
    const Rect area = screenPart({0.02, 0.71, 0.96, 0.28});
    addPicture(*this, plank, {area.x, area.y}).setSize(area.width, area.height);
}

} // namespace zumbary

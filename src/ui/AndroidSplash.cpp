/*
 * Puts the backdrop in first, so that the two logos added after it are drawn on top.
 */
#include "ui/AndroidSplash.h"

#include "ui/Pictures.h"

namespace zumbary {

AndroidSplash::AndroidSplash(const Texture& background, const Texture& publisher, const Texture& developer) {
    addBackdrop(*this, background);
    addAcrossScreen(*this, publisher, 0.7, 0.2);
    addAcrossScreen(*this, developer, 0.5, 0.6);
}

} // namespace zumbary

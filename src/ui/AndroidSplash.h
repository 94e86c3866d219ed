// The splash on Android, where screens come in every shape: the two logos, laid out by shares of the screen.
#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"

namespace zumbary {

class AndroidSplash final : public Sprite {
public:
    AndroidSplash(const Texture& background, const Texture& publisher, const Texture& developer);
};

} // namespace zumbary

// The loading picture on Android: Rudu above the plank that carries the tip, laid out by shares of the screen.
#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"

namespace zumbary {

class AndroidLoading final : public Sprite {
public:
    AndroidLoading(const Texture& background, const Texture& rudu, const Texture& plank);
};

} // namespace zumbary

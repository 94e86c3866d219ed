// The game's window: resizable, and at first of the stage's size, or as large as fits the screen.
#pragma once

#include "desktop/Sdl.h"
#include "platform/Geometry.h"

#include <string_view>

namespace zumbary {

class Window final {
public:
    // Throws std::runtime_error if there is no display.
    Window(int stageWidth, int stageHeight);

    SDL_Window& get() const { return *m_window; }
    void setIcon(std::string_view png);
    // A place in the window as shares of its width and height.
    Point shares(int x, int y) const;

private:
    std::unique_ptr<SdlSubsystem> m_video;
    SdlOwned<SDL_Window, SDL_DestroyWindow> m_window;
};

} // namespace zumbary

#include "desktop/graphics/Window.h"

#include "desktop/system/QuietStderr.h"

#include <SDL_image.h>

#include <cmath>

namespace zumbary {

namespace {

constexpr const char* TITLE = "Zumbary Kerfle";
constexpr double SCREEN_SHARE = 0.92; // Leaves room for the window's frame.
constexpr int MIN_SIDE = 160;

std::unique_ptr<SdlSubsystem> startVideo() {
    // Fingers and the mouse are told apart, and both are followed.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, TITLE);

    const QuietStderr quiet;
    auto video = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO, "no display to open a window on");
    // As a last resort SDL draws where nobody can see it. That is only right if someone asked for it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked))
        throw std::runtime_error("no display to open a window on: check DISPLAY or WAYLAND_DISPLAY");
    return video;
}

double firstScale(int stageWidth, int stageHeight) {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || SDL_RectEmpty(&screen))
        return 1;
    return std::min({1.0, SCREEN_SHARE * screen.w / stageWidth, SCREEN_SHARE * screen.h / stageHeight});
}

} // namespace

Window::Window(int stageWidth, int stageHeight) : m_video(startVideo()) {
    const double scale = firstScale(stageWidth, stageHeight);
    m_window.reset(checked(SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            static_cast<int>(std::lround(stageWidth * scale)),
                                            static_cast<int>(std::lround(stageHeight * scale)),
                                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                           "cannot open a window"));
    SDL_SetWindowMinimumSize(m_window.get(), MIN_SIDE, MIN_SIDE);
    // Nothing is typed in the game, and an input method must not swallow its keys.
    SDL_StopTextInput();
}

void Window::setIcon(std::string_view png) {
    if (const SdlSurface icon{IMG_Load_RW(sdlStream(png), 1)})
        SDL_SetWindowIcon(m_window.get(), icon.get());
}

Point Window::shares(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_window.get(), &width, &height);
    return {double(x) / width, double(y) / height};
}

} // namespace zumbary

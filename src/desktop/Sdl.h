// Ownership of SDL's objects and subsystems, and its failures as exceptions.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace zumbary {

template <auto destroy>
struct SdlDeleter {
    void operator()(auto* object) const { destroy(object); }
};

template <class T, auto destroy>
using SdlOwned = std::unique_ptr<T, SdlDeleter<destroy>>;

using SdlSurface = SdlOwned<SDL_Surface, SDL_FreeSurface>;

[[noreturn]] inline void failSdl(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Passes on what SDL has made, or throws its reason for not making it.
template <class T>
T* checked(T* made, const char* what) {
    if (!made)
        failSdl(what);
    return made;
}

// The bytes must outlive the stream.
inline SDL_RWops* sdlStream(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

class SdlSubsystem final {
public:
    SdlSubsystem(Uint32 flag, const char* failure) : m_flag(flag) {
        if (SDL_InitSubSystem(flag) != 0)
            failSdl(failure);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() { SDL_QuitSubSystem(m_flag); }

private:
    Uint32 m_flag;
};

} // namespace zumbary

// One run of the game. Making it starts the game on a platform; its host then drives `engine()` with
// frames and input. Destroying it saves the profile and leaves nothing behind, so one process can
// start the game any number of times, though only once at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zumbary {

class Engine;
class Platform;

struct AppOptions {
    std::uint64_t seed = 0; // The same seed and touches give the same game.
    std::string gateway;    // The game server's address; empty for the one in the build's settings.
};

class ZumbaryApp final {
public:
    ZumbaryApp(Platform& platform, const AppOptions& options);
    ~ZumbaryApp();

    Engine& engine() const;

private:
    struct Parts;

    std::unique_ptr<Parts> m_parts;
};

} // namespace zumbary

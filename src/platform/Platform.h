// All that a device offers the game, which reaches it as `Engine::get().platform()`. A port implements
// this and the interfaces that it hands out. Unless a function says otherwise it is for the app's
// thread only, and every asynchronous result arrives there, inside `poll`, never inside the call that
// asked for it.
#pragma once

#include "platform/Analytics.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/GameService.h"
#include "platform/Http.h"
#include "platform/Picture.h"
#include "platform/ShareSheet.h"
#include "platform/SocialNetwork.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zumbary {

class Gpu;

class Platform {
public:
    virtual ~Platform() = default;

    virtual const Device& device() const = 0;
    virtual Clock& clock() = 0;
    virtual Files& files() = 0;
    virtual Gpu& gpu() = 0;
    virtual Audio& audio() = 0;
    virtual Http& http() = 0;

    // The outside services. Each is null where it is not supported.
    virtual SocialNetwork* socialNetwork() = 0;
    virtual ShareSheet* shareSheet() = 0;
    virtual GameService* gameService() = 0;
    virtual Analytics* analytics() = 0;

    // Reads a PNG or JPEG file, on any thread. Throws std::runtime_error if it is neither, or is huge.
    virtual std::unique_ptr<Picture> decodePicture(std::string bytes) = 0;
    // Runs `work`, which must not throw, away from the frame; and then `done` on the app's thread.
    virtual void runInBackground(std::function<void()> work, std::function<void()> done) = 0;
    // Delivers the results that have come in. `Engine::advance` calls it once a frame.
    virtual void poll() = 0;

    // Opens a web or store address outside the app. Any other kind of address is ignored.
    virtual void openLink(const std::string& address) = 0;
    // Asks the host to leave the app after this frame.
    virtual void quit() = 0;
    // One line for the developer; the player does not see it.
    virtual void log(std::string_view line) = 0;
};

} // namespace zumbary

// Loads a batch of packaged files, or pictures from the web, without stalling a frame, and reports once
// when all are in. Destroying the queue cancels the report and releases
// what it loaded; that may be done from inside the report.
//
//     m_queue = std::make_unique<LoaderQueue>();
//     m_queue->appendImage("assets/Hive.atf");
//     m_queue->load([this] { m_hive = m_queue->texture("assets/Hive.atf"); m_queue.reset(); });
#pragma once

#include "engine/Owner.h"
#include "engine/display/Texture.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zumbary {

class Platform;
class Sound;

class LoaderQueue final {
public:
    using ErrorHandler = std::function<void(const std::string& message)>;

    LoaderQueue();

    // Text or raw bytes.
    void appendData(std::string_view path);
    void appendImage(std::string_view path);
    void appendSound(std::string_view path);
    // A picture from the web. The address may come from outside: it is never taken for a packaged path.
    void appendRemoteImage(std::string_view address);

    // Exactly one of the two is called, on a later frame. Without `onError`, a failure is fatal, as it
    // should be for a packaged file: a std::runtime_error that names the file leaves `Engine::advance`.
    void load(std::function<void()> onComplete, ErrorHandler onError = {});

    // What was loaded, by the source that was appended.
    const std::string& data(std::string_view source) const;
    // `scale` is the number of texture pixels to a stage unit. The texture is called `name`, or else after
    // its source.
    Texture texture(std::string_view source, double scale = 1, std::string_view name = {}) const;
    std::shared_ptr<Sound> sound(std::string_view source) const;

private:
    enum class Kind { Data, Image, RemoteImage, Sound };
    struct Item;

    void append(Kind kind, std::string_view source);
    void download(const std::shared_ptr<Item>& item);
    void decode(const std::shared_ptr<Item>& item);
    void finish(Item& item);
    void report();
    const Item& find(std::string_view source) const;

    Platform& m_platform;
    Owner m_owner;
    std::vector<std::shared_ptr<Item>> m_items;
    std::size_t m_outstanding = 0;
    std::function<void()> m_onComplete;
    ErrorHandler m_onError;
};

// Loads a packaged picture at once, for the few that must be in the first frame. Throws, naming the file.
// The texture is called `name`, or else after the path.
Texture loadTextureNow(std::string_view path, double scale = 1, std::string_view name = {});

} // namespace zumbary

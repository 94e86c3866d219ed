/*
 * Takes each appended item through its steps: a download if it is a picture from the web, then
 * reading and decoding in the background, then the upload of a picture in `finish`, which counts
 * the item off. The last one to be counted triggers the single report. A failure is kept as text
 * in its item and does not stop the others; the report passes on the first in the order of
 * appending. Append everything before `load`, which takes the count.
 */
#include "engine/io/LoaderQueue.h"

#include "engine/Engine.h"
#include "platform/Platform.h"

#include <algorithm>
#include <stdexcept>

namespace zumbary {

namespace {

// The platform's decoders see only bytes, so their complaints lack the file's name.
template <class Step>
auto naming(std::string_view source, Step step) {
    try {
        return step();
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot load " + std::string(source) + ": " + error.what());
    }
}

} // namespace

// While an item is being decoded in the background, the app's thread leaves it alone.
struct LoaderQueue::Item {
    Kind kind;
    std::string source;
    // For data this is the result itself; for pictures and sounds it is moved into the decoder.
    std::string bytes;
    std::unique_ptr<Picture> picture;
    std::shared_ptr<GpuTexture> texture;
    std::shared_ptr<Sound> sound;
    // Empty as long as nothing has failed: `report` takes any text here for a failure.
    std::string error;
};

LoaderQueue::LoaderQueue() : m_platform(Engine::get().platform()) {}

void LoaderQueue::appendData(std::string_view path) {
    append(Kind::Data, path);
}

void LoaderQueue::appendImage(std::string_view path) {
    append(Kind::Image, path);
}

void LoaderQueue::appendSound(std::string_view path) {
    append(Kind::Sound, path);
}

void LoaderQueue::appendRemoteImage(std::string_view address) {
    append(Kind::RemoteImage, address);
}

void LoaderQueue::append(Kind kind, std::string_view source) {
    m_items.push_back(std::make_shared<Item>(Item{kind, std::string(source)}));
}

void LoaderQueue::load(std::function<void()> onComplete, ErrorHandler onError) {
    m_onComplete = std::move(onComplete);
    m_onError = std::move(onError);
    // Set in full before the first item starts, so the count cannot reach 0 while others are still
    // to come.
    m_outstanding = m_items.size();
    // Without items `finish` would never run. An empty task brings the report by the usual way,
    // not from inside `load`.
    if (m_items.empty())
        m_platform.runInBackground([] {}, m_owner.weak([this] { report(); }));
    for (const auto& item : m_items) {
        if (item->kind == Kind::RemoteImage)
            download(item);
        else
            decode(item);
    }
}

void LoaderQueue::download(const std::shared_ptr<Item>& item) {
    m_platform.http().send({.url = item->source}, m_owner.weak([this, item](HttpResponse response) {
        if (response.ok()) {
            item->bytes = std::move(response.body);
            decode(item);
        } else {
            item->error = "cannot load " + item->source + ": " + response.error;
            // A failed download has nothing to decode, but it must be counted off, or the report
            // would never come.
            finish(*item);
        }
    }));
}

void LoaderQueue::decode(const std::shared_ptr<Item>& item) {
    Audio* audio = item->kind == Kind::Sound ? &m_platform.audio() : nullptr;
    // The task does not capture `this`, as the queue may be gone while it runs. It holds a share
    // of the item and a reference to the platform, which must outlive it.
    auto work = [item, audio, &platform = m_platform] {
        try {
            // A web picture already has its bytes from the download, and its address is never used
            // as a path.
            if (item->kind != Kind::RemoteImage)
                item->bytes = platform.files().readPackaged(item->source);
            naming(item->source, [&] {
                if (item->kind == Kind::Sound)
                    item->sound = audio->decode(item->source, std::move(item->bytes));
                else if (item->kind != Kind::Data)
                    item->picture = platform.decodePicture(std::move(item->bytes));
            });
        } catch (const std::exception& error) {
            // Kept as text, so that `finish` still runs for this item and the count still reaches
            // 0.
            item->error = error.what();
        }
    };
    m_platform.runInBackground(std::move(work), m_owner.weak([this, item] { finish(*item); }));
}

// Each picture goes to the GPU as it comes in, so that only one at a time is in memory twice.
void LoaderQueue::finish(Item& item) {
    // Moving the picture into a local frees it at the end of this block, before any report. It is
    // null for data, for sounds and after a failed decode.
    if (const auto picture = std::move(item.picture)) {
        try {
            item.texture = naming(item.source, [&] { return picture->upload(); });
        } catch (const std::exception& error) {
            item.error = error.what();
        }
    }
    if (--m_outstanding == 0)
        report();
}

// The handlers and the message are moved out first, since a handler may destroy the queue.
void LoaderQueue::report() {
    const auto onComplete = std::move(m_onComplete);
    const auto onError = std::move(m_onError);
    const auto failed = std::ranges::find_if(m_items, [](const auto& item) { return !item->error.empty(); });
    if (failed == m_items.end()) {
        onComplete();
        return;
    }
    // A copy, because the item goes with the queue if the handler destroys it.
    const std::string message = (*failed)->error;
    if (!onError)
        throw std::runtime_error(message);
    onError(message);
}

const LoaderQueue::Item& LoaderQueue::find(std::string_view source) const {
    const auto found = std::ranges::find_if(m_items, [&](const auto& item) { return item->source == source; });
    // While anything is outstanding, no item is handed out: a background task may still be writing
    // to it. Of two items with the same source, the first is found.
    if (found == m_items.end() || m_outstanding > 0)
        throw std::logic_error(std::string(source) + " has not been loaded");
    return **found;
}

const std::string& LoaderQueue::data(std::string_view source) const {
    // The reference is into the queue's item, so copy the text if it must outlast the queue.
    return find(source).bytes;
}

Texture LoaderQueue::texture(std::string_view source, double scale, std::string_view name) const {
    return {find(source).texture, scale, std::string(name.empty() ? source : name)};
}

std::shared_ptr<Sound> LoaderQueue::sound(std::string_view source) const {
    return find(source).sound;
}

Texture loadTextureNow(std::string_view path, double scale, std::string_view name) {
    Platform& platform = Engine::get().platform();
    std::string bytes = platform.files().readPackaged(path);
    // The same steps as in the queue, but all on the calling thread, which waits for them. The
    // decoded picture is freed as soon as it is uploaded.
    auto texture = naming(path, [&] { return platform.decodePicture(std::move(bytes))->upload(); });
    return {std::move(texture), scale, std::string(name.empty() ? path : name)};
}

} // namespace zumbary

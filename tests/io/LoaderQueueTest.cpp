/*
 * Runs load queues against packaged files and a local web server, and checks when and how they
 * report. Appending only collects work; load starts it, and the outcome arrives while later frames
 * are stepped. A broken packaged file surfaces as an exception from the frame, whereas a remote
 * picture that fails hands its message to the second callback.
 */
#include "engine/io/LoaderQueue.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace zumbary {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* FONT = "assets/fonts/Bold.ttf";
constexpr const char* PICTURE = "assets/icon.png";
constexpr const char* SOUND = "assets/audio/ZumbaryAudio_Fire.mp3";

class LoaderQueueTest : public EngineFixture {
protected:
    // The error, or nothing.
    std::string loadRemote(const std::string& address) {
        // Declared before the queue, so that it outlives the callbacks that write to it. Unset
        // means that no report came, which differs from the empty text of a success.
        std::optional<std::string> outcome;
        LoaderQueue queue;
        queue.appendRemoteImage(address);
        queue.load([&] { outcome = ""; }, [&](const std::string& message) { outcome = message; });
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }, 1));
        return outcome.value_or("no report");
    }
};

TEST_F(LoaderQueueTest, ReportsOnceOnALaterFrameAndMayBeDestroyedInItsReport) {
    const int texturesBefore = platform().gpu().liveTextures();
    auto queue = std::make_unique<LoaderQueue>();
    queue->appendData(FONT);
    queue->appendImage(PICTURE);
    queue->appendSound(SOUND);
    int reports = 0;
    queue->load([&] {
        EXPECT_EQ(queue->data(FONT), platform().files().readPackaged(FONT));
        // The argument 2 halves the size, so the width is compared with half of that of the
        // directly loaded picture.
        EXPECT_EQ(queue->texture(PICTURE, 2).width(), loadTextureNow(PICTURE).width() / 2);
        EXPECT_TRUE(queue->sound(SOUND));
        // The queue dies inside its own callback, and the next line still uses a captured
        // reference. The queue must therefore keep the running callback alive until it returns.
        queue.reset();
        ++reports;
    });
    LoaderQueue empty;
    empty.load([&] { ++reports; });
    // Even a queue with nothing to load must not report from within load itself.
    EXPECT_EQ(reports, 0);
    wait(1);
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(platform().gpu().liveTextures(), texturesBefore);
}

TEST_F(LoaderQueueTest, ADestroyedQueueReportsNothing) {
    {
        LoaderQueue queue;
        queue.appendImage(PICTURE);
        // The missing file would throw from a frame if the queue were alive, so the wait also
        // shows that destruction cancels the error.
        queue.appendData("assets/missing");
        queue.load([] { ADD_FAILURE(); });
    }
    wait(1);
}

TEST_F(LoaderQueueTest, AMissingOrBrokenPackagedFileIsFatalAndNamed) {
    // The last two files exist but are of the wrong kind, so here it is the decoding that fails
    // rather than the reading.
    const std::pair<void (LoaderQueue::*)(std::string_view), const char*> cases[] = {
        {&LoaderQueue::appendData, "assets/missing.xml"},
        {&LoaderQueue::appendImage, SOUND},
        {&LoaderQueue::appendSound, PICTURE},
    };
    for (const auto& [append, path] : cases) {
        LoaderQueue queue;
        (queue.*append)(path);
        queue.load([] { ADD_FAILURE(); });
        EXPECT_THAT([&] { step(); }, ThrowsMessage<std::runtime_error>(HasSubstr(path)));
    }
}

TEST_F(LoaderQueueTest, RemotePicturesComeOnlyFromTheWebAndWithinLimits) {
    const std::string picture = platform().files().readPackaged(PICTURE);
    const std::string onDisk = "file://" + (executableFolder() / PICTURE).string();
    const LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
        response.body = request.path == "/text" ? "hello" : picture;
        // Bytes 16 to 23 of a PNG hold its width and height. They become 65,536 each while the
        // body stays small, so the refusal must rest on the stated dimensions and not on the
        // download size.
        if (request.path == "/vast")
            response.body.replace(16, 8, std::string("\0\1\0\0\0\1\0\0", 8));
        if (request.path == "/moved")
            response.set_redirect("/picture");
        if (request.path == "/to-disk")
            response.set_redirect(onDisk);
        if (request.path == "/loop")
            response.set_redirect("/loop");
    });

    EXPECT_EQ(loadRemote(server.url("/moved")), "");
    const std::pair<std::string, const char*> refused[] = {
        {PICTURE, "not an http"},
        {onDisk, "not an http"},
        {server.url("/to-disk"), "protocol"},
        {server.url("/loop"), "redirects"},
        {server.url("/text"), "not a PNG or JPEG"},
        {server.url("/vast"), "too large"},
    };
    for (const auto& [address, reason] : refused)
        EXPECT_THAT(loadRemote(address), AllOf(HasSubstr(address), HasSubstr(reason)));
}

} // namespace
} // namespace zumbary

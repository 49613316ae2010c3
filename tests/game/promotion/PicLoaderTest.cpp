// The promotion picture loader against a loopback server: memory, JPEG cache, retries.
#include "game/boot/AdvertConsent.h"
#include "game/com/ombrix/PicLoader.h"
#include "runtime/core/Services.h"
#include "runtime/display/Bitmap.h"
#include "runtime/image/Codec.h"
#include "runtime/storage/FileRoots.h"
#include "runtime/testing/FakeImageEncoder.h"
#include "runtime/testing/FakePlugins.h"
#include "runtime/testing/Harness.h"
#include "runtime/testing/TestServer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using com::ombrix::PicLoader;

// An opaque single-colour PNG as a string, the form in which the test server takes a response
// body.
std::string png(int w, int h)
{
    const auto bytes = rt::encodePng(rt::Pixels::make(w, h, rt::premultipliedArgb(255, 40, 160, 60)));
    return {bytes.begin(), bytes.end()};
}

class PicLoaderTest : public testing::Test {
protected:
    // Every test starts without the storage right, and those that need the JPEG cache call
    // AdvertConsent::init() themselves. The destructor's reset runs before the members are
    // destroyed, so the harness is still up.
    PicLoaderTest() { boot::AdvertConsent::resetForTests(); }
    ~PicLoaderTest() override { boot::AdvertConsent::resetForTests(); }
    // Where the loader keeps the JPEG of a reference, relative to the storage root. It uses the
    // loader's own DIRECTORY and fileName, so it follows changes to either.
    std::string cacheFile(const std::string& ref) { return std::string(PicLoader::DIRECTORY) + "/" + PicLoader::fileName(ref); }

    rt::testing::TestServer server;   // Outlives the player's requests.
    rt::testing::Harness h;
    rt::testing::FakePlugins fakes;
};

TEST_F(PicLoaderTest, FileNamesOfReferences)
{
    // Character by character, ':' becomes '@', '/' becomes '#' and '.' becomes '$'. No separator
    // is left, so the result is one file name and never a path.
    EXPECT_EQ(PicLoader::fileName("https://cdn.example.com/a/b_133.png"), "https@##cdn$example$com#a#b_133$png");
    EXPECT_EQ(PicLoader::fileName("../../x"), "$$#$$#x") << "no way out of the picture folder";
}

TEST_F(PicLoaderTest, DownloadsAreTriedFiveTimesThenDropped)
{
    server.route("GET", "/missing.png", {.status = 404});
    const std::string url = server.url("/missing.png");
    PicLoader pic(false);
    auto bitmap = rt::make<rt::Bitmap>();
    pic.replaceBmd(bitmap, -1, -1, url);
    ASSERT_TRUE(pic.isQueued(url));
    // A request sent on frame n is answered, so counted, by the end of frame n + 1.
    const int tries[] = {1, 61, 181, 361, 601};
    int frame = 0;
    for (std::size_t k = 0; k < std::size(tries); ++k) {
        // Stops on the frame before the try, then runs two frames to cover sending and answer. For
        // k = 1, frame is 2, so 61 - 1 - 2 = 58 steps lead to frame 60 and the next two to 62.
        h.step(tries[k] - 1 - frame);
        EXPECT_EQ(server.requestCount(), k) << "before frame " << tries[k];
        h.step(2);
        frame = tries[k] + 1;
        EXPECT_EQ(server.requestCount(), k + 1) << "after frame " << tries[k];
    }
    h.step(900 - frame);
    EXPECT_TRUE(pic.isQueued(url)) << "frame 900";
    h.step(1);
    EXPECT_FALSE(pic.isQueued(url)) << "given up at frame 901";
    h.step(200);
    EXPECT_EQ(server.requestCount(), 5u);
    EXPECT_EQ(bitmap->bitmapData(), nullptr);

    pic.replaceBmd(bitmap, -1, -1, url);   // Asked again: five more tries.
    h.step(2);
    EXPECT_EQ(server.requestCount(), 6u);
}

TEST_F(PicLoaderTest, BuiltInNamesNeverReachDiskOrNetwork)
{
    (void)boot::AdvertConsent::init();
    // A file under a built-in's name is never read.
    ASSERT_TRUE(rt::services().files->createDirectories(rt::FileRoot::AppStorage, PicLoader::DIRECTORY));
    // Only 3 x 3 pixels, so a built-in wrongly read from disk would fail the width check below.
    const auto jpeg = rt::encodeJpeg(rt::Pixels::make(3, 3, 0xFF000000), 90);
    ASSERT_TRUE(rt::services().files->writeBytes(rt::FileRoot::AppStorage, cacheFile("close_default_177"), jpeg));
    PicLoader pic(false);
    for (const char* name : {"frame_default_150", "frame_default_177", "close_default_150", "close_default_177",
                             "ads_default"}) {
        auto bitmap = rt::make<rt::Bitmap>();
        pic.replaceBmd(bitmap, -1, -1, name);
        // No frame has been run yet: a built-in is set within replaceBmd itself.
        ASSERT_NE(bitmap->bitmapData(), nullptr) << name;
        EXPECT_EQ(bitmap->bitmapData(), pic.picture(name)) << name;
        EXPECT_GT(bitmap->bitmapData()->width(), 3) << name;
    }
    // Goes past frame 61, when a second try would be sent, so a built-in that had slipped into the
    // queue would be noticed.
    h.step(70);
    EXPECT_EQ(pic.queueSize(), 0u);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_FALSE(h.log().contains("unknown bitmap")) << "every built-in is in the library";
}

TEST_F(PicLoaderTest, WaitingBitmapsTakeTheirOwnSizesAndTheNextRunReadsTheJpeg)
{
    (void)boot::AdvertConsent::init();
    server.route("GET", "/a.png", {.body = png(40, 20), .contentType = "image/png"});
    const std::string url = server.url("/a.png");
    {
        PicLoader pic(false);
        auto sized = rt::make<rt::Bitmap>(), own = rt::make<rt::Bitmap>(), half = rt::make<rt::Bitmap>();
        // -1 means the picture's own size, and each side is decided separately. The picture is 40
        // x 20, so (80, -1) gives 80 x 20 and not a proportional 80 x 40.
        pic.replaceBmd(sized, 100, 50, url);
        pic.replaceBmd(own, -1, -1, url);
        pic.replaceBmd(half, 80, -1, url);
        ASSERT_TRUE(h.stepUntil([&] { return pic.picture(url) != nullptr; }, 10));
        EXPECT_EQ(server.requestCount(), 1u) << "one download for three bitmaps";
        EXPECT_DOUBLE_EQ(sized->width(), 100);
        EXPECT_DOUBLE_EQ(sized->height(), 50);
        EXPECT_DOUBLE_EQ(own->width(), 40);
        EXPECT_DOUBLE_EQ(own->height(), 20);
        EXPECT_DOUBLE_EQ(half->width(), 80);
        EXPECT_DOUBLE_EQ(half->height(), 20);
        // One JPEG is encoded per picture, however many bitmaps were waiting for it.
        ASSERT_EQ(fakes.imageEncoder->calls.size(), 1u);
        EXPECT_TRUE(rt::services().files->exists(rt::FileRoot::AppStorage, cacheFile(url)));
        h.step(2);
        EXPECT_EQ(pic.queueSize(), 0u) << "a loaded entry leaves the queue";
    }
    // The server no longer has the picture and the first loader's memory went with its scope, so
    // only the JPEG on disk can fill the next bitmap.
    server.route("GET", "/a.png", {.status = 404});
    PicLoader next(false);
    auto bitmap = rt::make<rt::Bitmap>();
    next.replaceBmd(bitmap, 10, 10, url);
    ASSERT_TRUE(h.stepUntil([&] { return bitmap->bitmapData() != nullptr; }, 5));
    // The stored JPEG keeps the picture's full 40 pixels; the requested 10 is only applied to the
    // bitmap showing it.
    EXPECT_EQ(bitmap->bitmapData()->width(), 40);
    EXPECT_DOUBLE_EQ(bitmap->width(), 10);
    EXPECT_EQ(server.requestCount(), 1u) << "read from the JPEG, not downloaded";
}

// AdvertConsent::init() is not called here. The picture must still arrive and be shown, but
// nothing is encoded or written.
TEST_F(PicLoaderTest, NoStorageRightNoJpegCache)
{
    server.route("GET", "/a.png", {.body = png(8, 8), .contentType = "image/png"});
    const std::string url = server.url("/a.png");
    PicLoader pic(false);
    auto bitmap = rt::make<rt::Bitmap>();
    pic.replaceBmd(bitmap, -1, -1, url);
    ASSERT_TRUE(h.stepUntil([&] { return bitmap->bitmapData() != nullptr; }, 10));
    EXPECT_FALSE(rt::services().files->exists(rt::FileRoot::AppStorage, cacheFile(url)));
    EXPECT_TRUE(fakes.imageEncoder->calls.empty());
}

TEST_F(PicLoaderTest, ALaterRequestReplacesAnEarlierOneStillWaiting)
{
    server.route("GET", "/slow.png", {.body = png(8, 8), .contentType = "image/png"});
    PicLoader pic(false);
    auto bitmap = rt::make<rt::Bitmap>();
    pic.replaceBmd(bitmap, -1, -1, server.url("/slow.png"));
    // The built-in is set at once while the first download is still under way. That download
    // finishes and stays in memory, but the bitmap must no longer be among those waiting for it.
    pic.replaceBmd(bitmap, -1, -1, "ads_default");
    ASSERT_TRUE(h.stepUntil([&] { return pic.picture(server.url("/slow.png")) != nullptr; }, 10));
    EXPECT_EQ(bitmap->bitmapData(), pic.picture("ads_default")) << "the old picture does not come back";
}

} // namespace

/*
 * Gives an rt::ImageLoader bytes from memory and answers from a loopback server, and checks the
 * events it sends and the pixels it ends up with. The fixture encodes a two-pixel picture as PNG,
 * so no image file is needed, and its listeners append each event type to one list in order of
 * arrival. Both ways of loading finish inside client.poll(), so a test starts a load, polls and
 * then compares the list.
 */
#include "NetFixture.h"

#include "runtime/core/Log.h"
#include "runtime/image/Codec.h"
#include "runtime/net/HTTPStatusEvent.h"
#include "runtime/net/ImageLoader.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using nettest::NetFixture;

class ImageLoaderTest : public NetFixture {
protected:
    void SetUp() override
    {
        // Puts the polled client into rt::services(), so it has to run before a test starts a
        // load.
        NetFixture::SetUp();
        rt::Pixels picture = rt::Pixels::make(2, 1);
        // Red, then blue: swapped channels or swapped pixels would both show at (1, 0). With alpha
        // 255 premultiplying changes nothing, so the colours can be compared exactly.
        picture.at(0, 0) = rt::premultipliedArgb(255, 255, 0, 0);
        picture.at(1, 0) = rt::premultipliedArgb(255, 0, 0, 255);
        png = rt::encodePng(picture);
        ASSERT_FALSE(png.empty());
        loader = rt::ImageLoader::create();
        for (const char* type : {rt::Event::HTTP_STATUS, rt::Event::COMPLETE, rt::Event::IO_ERROR})
            handles.push_back(loader->listen(type, [this](rt::Event& e) {
                events.push_back(e.type());
                if (auto* error = dynamic_cast<rt::ErrorEvent*>(&e))
                    errorText = error->text;
            }));
    }

    bool ended() const
    {
        // A status event alone does not end a load; the outcome comes after it.
        return !events.empty() && (events.back() == rt::Event::COMPLETE || events.back() == rt::Event::IO_ERROR);
    }
    void expectThePicture() const
    {
        ASSERT_TRUE(loader->pixels());
        EXPECT_EQ(loader->pixels()->width, 2);
        EXPECT_EQ(loader->pixels()->height, 1);
        EXPECT_EQ(loader->pixels()->at(1, 0), rt::premultipliedArgb(255, 0, 0, 255));
    }

    std::vector<std::uint8_t> png;
    std::shared_ptr<rt::ImageLoader> loader;
    std::vector<rt::ListenerHandle> handles;
    std::vector<std::string> events;
    std::string errorText;
};

TEST_F(ImageLoaderTest, LoadBytesCompletesOnTheNextPoll)
{
    loader->loadBytes(png);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(loader->pixels());
    client.poll();
    // No HTTP_STATUS in the list, since no request was made.
    EXPECT_EQ(events, std::vector<std::string>{rt::Event::COMPLETE});
    expectThePicture();
}

TEST_F(ImageLoaderTest, BrokenBytesGiveIoError)
{
    rt::LogCapture log;
    // 20 bytes cover the 8-byte PNG signature, the 8-byte head of the first chunk and 4 bytes of
    // its data: recognisable as PNG, but without any image data.
    const std::vector<std::uint8_t> broken(png.begin(), png.begin() + 20);
    loader->loadBytes(broken);
    client.poll();
    EXPECT_EQ(events, std::vector<std::string>{rt::Event::IO_ERROR});
    EXPECT_NE(errorText.find("image could not be decoded"), std::string::npos) << errorText;
    EXPECT_TRUE(log.contains("[rt.net] image could not be decoded"));
    EXPECT_FALSE(loader->pixels());
}

TEST_F(ImageLoaderTest, CloseBeforeThePollDeliversNothing)
{
    loader->loadBytes(png);
    loader->close();
    // One poll is enough to deliver loaded bytes, so three leave a margin.
    pumpFor(3);
    EXPECT_TRUE(events.empty());
}

TEST_F(ImageLoaderTest, LoadFromUrl)
{
    server.route("GET", "/pic.png", {.body = std::string(png.begin(), png.end()), .contentType = "image/png"});
    server.route("GET", "/text.png", {.body = "not a picture"});
    // The second row arrives with a good HTTP status and fails only in decoding; the third has no
    // route and fails on its status.
    const struct { const char* path; const char* outcome; const char* text; } rows[] = {
        {"/pic.png", rt::Event::COMPLETE, ""},
        {"/text.png", rt::Event::IO_ERROR, "image could not be decoded"},
        {"/missing.png", rt::Event::IO_ERROR, "HTTP status 404"},
    };
    for (const auto& row : rows) {
        events.clear();
        loader->load({.url = server.url(row.path)});
        ASSERT_TRUE(pumpUntil([&] { return ended(); })) << row.path;
        EXPECT_EQ(events, (std::vector<std::string>{rt::Event::HTTP_STATUS, row.outcome})) << row.path;
        // Compares pointers, which works because the row was filled from this same constant.
        if (row.outcome == rt::Event::COMPLETE)
            expectThePicture();
        else
            EXPECT_NE(errorText.find(row.text), std::string::npos) << row.path << ": " << errorText;
    }
}

} // namespace

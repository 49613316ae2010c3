// The house interstitial through the controller, inside a running shell, against a loopback
// server: the configuration answer's data, the show, the impression answer's data waiting
// for the panel to leave, and the caches written with the storage right.
#include "game/com/ombrix/InterstitialAds.h"
#include "game/com/ombrix/OmbRix.h"
#include "game/com/ombrix/PicLoader.h"
#include "runtime/core/Services.h"
#include "runtime/display/Bitmap.h"
#include "runtime/image/Codec.h"
#include "runtime/storage/FileRoots.h"
#include "runtime/testing/TestServer.h"
#include "tests/game/shell/ShellFixture.h"

#include <gtest/gtest.h>

namespace {

using com::ombrix::InterstitialAds;
using com::ombrix::OmbRix;

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// The frame and the game id are parameters so that two answers can be told apart: 7 marks the data
// of the first answer, 8 that of the impression.
rt::Value interstitials(const std::string& creative, rt::Value frame, int gameId)
{
    return {{"games",
             {{{"campaign_id", 5}, {"interstitial_creative_id", 6}, {"game_id", gameId},
               {"market_url", "https://example.com/i"},
               {"creative_set", {{{"ratio", 133}, {"creative_url", creative}}}}}}},
            {"frame_template",
             {{"fill_width", 80}, {"fill_height", 80}, {"x_align", "center"}, {"y_align", "center"},
              {"bg_alpha", 60}, {"pic_frame", std::move(frame)}, {"pic_btn_close", "default"}}}};
}

class HouseInterstitialFlow : public testing::Test {
protected:
    // Members are built in the order they are declared, so server exists by the time options asks
    // for its address.
    HouseInterstitialFlow() : s(options(server)) {}
    static shelltest::ShellOptions options(rt::testing::TestServer& server)
    {
        shelltest::ShellOptions o;
        o.settings = {{"servers", {{"promotion", {{"url", server.url("/")}}}}},
                      {"build", {{"promotion", {{"gameKey", kKey}}}}}};
        return o;
    }
    void answerAuth(const rt::Value& data)
    {
        const rt::Value answer = {{"success", true}, {"master_id", 77}, {"interstitials", data}};
        server.route("GET", "/index.php?r=getAuth", {.body = answer.dump()});
    }
    std::size_t requestsOf(const std::string& r) const
    {
        // Counts by prefix, so a longer request name that begins with r is counted as well. The
        // parameters after the name can therefore be left out.
        std::size_t n = 0;
        for (auto& q : server.requests())
            n += q.query.starts_with("r=" + r);
        return n;
    }
    void listen()
    {
        handles.push_back(OmbRix::DISPACHER().listen(OmbRix::INTERSTITIAL_DISPLAYED, [this](rt::Event&) { ++displayed; }));
        handles.push_back(OmbRix::DISPACHER().listen(OmbRix::INTERSTITIAL_DISMISSED, [this](rt::Event&) { ++dismissed; }));
    }
    // Valid only once a panel with a laid-out frame exists, as neither the panel nor the cast is
    // checked.
    rt::Bitmap& frameBitmap()
    {
        auto panel = OmbRix::interstitialAds()->panel();
        return *dynamic_cast<rt::Bitmap*>(panel->childAs<rt::Sprite>("frame")->getChildAt(0));
    }

    rt::testing::TestServer server;   // Outlives the shell's requests.
    shelltest::Shell s;
    int displayed = 0, dismissed = 0;
    std::vector<rt::ListenerHandle> handles;
};

TEST_F(HouseInterstitialFlow, ImpressionDataWaitsForThePanelAndTheCachesAreWritten)
{
    const auto png = rt::encodePng(rt::Pixels::make(64, 48, 0xFF3080C0));
    server.route("GET", "/c_133.png", {.body = std::string(png.begin(), png.end()), .contentType = "image/png"});
    const std::string creative = server.url("/c_133.png");
    answerAuth(interstitials(creative, "default", 7));
    // This answer differs from the first in both game id and frame, so the test can see separately
    // when the data is taken over and when the layout follows. It keeps the same creative, whose
    // picture must still be there afterwards.
    const rt::Value impression = {{"result", "ok"}, {"interstitials", interstitials(creative, {"frame_default_150"}, 8)}};
    server.route("GET", "/index.php?r=sendData/interstitialImpression", {.body = impression.dump()});
    s.toHomePage();
    // The data alone is not enough here; the test waits until the controller says that it can
    // show.
    ASSERT_TRUE(s.harness.stepUntil([] { return OmbRix::interstitialAds() && OmbRix::interstitialAds()->canShow(); }, 30));
    listen();
    auto* ads = OmbRix::interstitialAds();

    OmbRix::showInterstitialAds(s.root);
    ASSERT_TRUE(s.harness.stepUntil([&] { return ads->isShowing(); }, 10));
    EXPECT_EQ(displayed, 1);
    // These frames let the impression request go out and its answer come back while the panel is
    // still open, which is the case under test.
    s.harness.step(40);
    EXPECT_EQ(requestsOf("sendData/interstitialImpression"), 1u);
    EXPECT_EQ((*ads->DATA())["games"][0]["game_id"], 8) << "the impression answer's data is kept";
    // The "default" frame of the first answer shows up as frame_default_177 in this shell, so a
    // change to frame_default_150 at this point would mean a new layout under the open panel.
    EXPECT_EQ(frameBitmap().bitmapData(), ads->PIC().picture("frame_default_177")) << "but not laid out under the panel";
    ASSERT_NE(ads->PIC().picture(creative), nullptr);

    s.harness.tap("interstitialAds.close");
    // Closing takes frames, and the new layout is expected only after isShowing has turned false.
    ASSERT_TRUE(s.harness.stepUntil([&] { return !ads->isShowing(); }, 60));
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(frameBitmap().bitmapData(), ads->PIC().picture("frame_default_150")) << "laid out once it left";
    // The root has to be visible again once the panel has gone, or the player would be left with
    // an empty screen.
    EXPECT_TRUE(s.root->visible());

    auto* files = rt::services().files;
    // Only the presence of the files is checked, not what they hold. The picture's file name is
    // derived from its address by fileName, the same function the loader offers.
    EXPECT_TRUE(files->exists(rt::FileRoot::Documents, "corvanta/interstitialAds/data.jst"));
    EXPECT_TRUE(files->exists(rt::FileRoot::Documents, std::string(com::ombrix::PicLoader::DIRECTORY) + "/" +
                                                           com::ombrix::PicLoader::fileName(creative)));
}

TEST_F(HouseInterstitialFlow, WithoutATemplateNoPanelAndNoDisplayedEvent)
{
    auto data = interstitials("ads_default", "default", 7);
    // The games stay in the answer, so the missing template is the only thing that can keep the
    // panel away.
    data.erase("frame_template");
    answerAuth(data);
    s.toHomePage();
    // Waits for the data only, not for canShow as above, since there is no template to build a
    // panel from.
    ASSERT_TRUE(s.harness.stepUntil([] { return OmbRix::interstitialAds() && OmbRix::interstitialAds()->DATA(); }, 30));
    listen();
    OmbRix::showInterstitialAds(s.root);
    // Ten frames give a wrongly opened panel or a stray impression request time to appear.
    s.harness.step(10);
    EXPECT_FALSE(OmbRix::interstitialAds()->isShowing());
    EXPECT_EQ(displayed, 0);
    EXPECT_EQ(requestsOf("sendData/interstitialImpression"), 0u);
    // A show that comes to nothing must not leave the root hidden, as no panel would ever close
    // and bring it back.
    EXPECT_TRUE(s.root->visible());
}

} // namespace

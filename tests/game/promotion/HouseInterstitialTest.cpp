// The house interstitial's layout, its opening and closing, presses and the data it keeps.
#include "game/boot/AdvertConsent.h"
#include "game/com/ombrix/InterstitialAds.h"
#include "game/com/ombrix/OmbRix.h"
#include "game/com/ombrix/localization/LocOMBRIX.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/testing/FakePlugins.h"
#include "runtime/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using com::ombrix::InterstitialAds;
using com::ombrix::OmbRix;

// Shared by every InterstitialAds built here, including the two in the storage test, where the
// second must find what the first kept.
constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// Builds a server answer with one game. The template is passed through unchecked, so a test can
// put wrong types or extreme numbers in it.
rt::Value interstitials(rt::Value templ, rt::Value creatives = rt::Value::array())
{
    if (creatives.empty())
        creatives = {{{"ratio", 133}, {"creative_url", "ads_default"}}};
    return {{"games",
             {{{"campaign_id", 5}, {"interstitial_creative_id", 6}, {"game_id", 7},
               {"market_url", "https://example.com/i"}, {"creative_set", creatives}}}},
            {"frame_template", std::move(templ)}};
}

// Fills, alignments and close-button positions are percentages or keywords, so the pixel values in
// the layout test are derived from them: 80 of a 1280-wide stage is 1024. bgAlpha is an rt::Value
// rather than an int so that text and 1e300 can be passed too.
rt::Value basicTemplate(rt::Value bgAlpha = 100)
{
    return {{"fill_width", 80},  {"fill_height", 80},    {"x_align", "center"}, {"y_align", "center"},
            {"bg_color", 0x204060}, {"bg_alpha", bgAlpha}, {"pic_frame", "default"}, {"pic_btn_close", "default"},
            {"btn_close_x", 95}, {"btn_close_y", 5}};
}

// Builds one interstitial on a harness with a chosen device screen. The screen size has to be in
// the settings before the harness exists, which is why options() is static and feeds h in the
// initializer list.
struct Fixture {
    explicit Fixture(int screenW = 1280, int screenH = 768) : h(options(screenW, screenH))
    {
        // These classes hold static state that outlives a test, so it is cleared on both sides:
        // before use here and again in the destructor.
        OmbRix::resetForTests();
        com::ombrix::localization::LocOMBRIX::resetInstanceForTests();
        boot::AdvertConsent::resetForTests();
        root = h.addRoot(rt::make<rt::Sprite>());
        // A stage child that is already hidden before any show. Closing must put visibility back
        // as it was, not simply make everything visible.
        auto overlay = rt::make<rt::Sprite>();
        overlay->setName("overlay");
        overlay->setVisible(false);
        h.stage().addChild(overlay);
        // The press handler goes through OmbRix, so a press on the creative reaches listeners of
        // OmbRix::DISPACHER() as INTERSTITIAL_CLICKED.
        ads = std::make_unique<InterstitialAds>(kKey, [](const rt::Value* game) { OmbRix::interstitialClick(game); });
    }
    ~Fixture()
    {
        // The interstitial goes first, while the harness and the OmbRix state that its callback
        // uses are still there.
        ads.reset();
        OmbRix::resetForTests();
        com::ombrix::localization::LocOMBRIX::resetInstanceForTests();
        boot::AdvertConsent::resetForTests();
    }
    static rt::testing::HarnessOptions options(int w, int hgt)
    {
        rt::testing::HarnessOptions o;
        o.settings.set("device.screenWidth", w);
        o.settings.set("device.screenHeight", hgt);
        return o;
    }
    rt::Sprite& panel() { return *ads->panel(); }
    // Needs a finished layout: the holder must exist in the panel and its first child must be a
    // Bitmap, since the result is dereferenced directly.
    rt::Bitmap& bitmapIn(const char* holder)
    {
        return *dynamic_cast<rt::Bitmap*>(panel().childAs<rt::Sprite>(holder)->getChildAt(0));
    }
    // Frames until the panel is down, counting those in which the background changed and
    // those in which only the panel moved; the first frame is the given one.
    struct Phases {
        int fade = 0, slide = 0, still = 0;
    };
    // Puts each frame in exactly one count by comparing the values before and after it. A
    // background change is tested first, so a frame in which both the background and the panel
    // move counts as fade. With untilGone false it uses all maxFrames, and the three counts add up
    // to that number.
    Phases run(const std::function<void()>& first, int maxFrames, bool untilGone)
    {
        Phases p;
        for (int i = 0; i < maxFrames; ++i) {
            const double a = ads->bgAlpha(), y = panel().y();
            if (i == 0)
                first();
            else
                h.step(1);
            // Leaves before counting, so the frame that takes the panel down is in none of the
            // three counts.
            if (untilGone && !ads->isShowing())
                break;
            if (ads->bgAlpha() != a)
                ++p.fade;
            else if (panel().y() != y)
                ++p.slide;
            else
                ++p.still;
        }
        return p;
    }

    // Declared first and so destroyed last: the fakes and the interstitial are built on a running
    // harness and go before it.
    rt::testing::Harness h;
    rt::testing::FakePlugins fakes;
    rt::DisplayObject* root = nullptr;
    std::unique_ptr<InterstitialAds> ads;
};

TEST(HouseInterstitial, ScreenRatioAgainstFourToThree)
{
    // The ratio is width / height divided by 4/3, in hundredths: 1280 x 800 is 1.6, and 1.6 /
    // 1.333 gives 120. 2340 x 1080 comes to 162.5 and must yield 162, so a half is not rounded up.
    const struct {
        int w, h, ratio;
    } rows[] = {{1024, 768, 100}, {1280, 800, 120}, {1920, 1080, 133}, {2000, 1000, 150}, {2340, 1080, 162},
                {1280, 768, 125}};
    for (const auto& row : rows)
        EXPECT_EQ(InterstitialAds::screenRatioFor(row.w, row.h), row.ratio) << row.w << " x " << row.h;
    Fixture f(1920, 1080);
    EXPECT_EQ(f.ads->screenRatio(), 133) << "from the device's screen";
}

TEST(HouseInterstitial, NearestRatioRule)
{
    // In the tie, 120 and 146 are both 13 away from 133 and the later index wins. For screen 100
    // the distances are 1000 and 1900; neither is below 1000, so index 0 stays. An entry without a
    // ratio is passed over, even when the only other one is 150 away.
    const struct {
        const char* name;
        int screen;
        std::vector<std::optional<int>> ratios;
        std::size_t chosen;
    } rows[] = {
        {"exact", 133, {100, 133, 150}, 1},
        {"equally near: the later", 133, {120, 146}, 1},
        {"none nearer than 1000: the first", 100, {1100, 2000}, 0},
        {"no ratio never wins", 150, {std::nullopt, 300}, 1},
        {"only unreadable: the first", 150, {std::nullopt, std::nullopt}, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(InterstitialAds::nearest(row.screen, row.ratios), row.chosen) << row.name;
    // The ratio is read from the digits directly before a four-character extension such as ".png".
    // With ".jpeg" the digits stand one place too early and nothing is read; a name without digits
    // gives no ratio either.
    EXPECT_EQ(InterstitialAds::referenceRatio("http://h/f_133.png"), 133);
    EXPECT_EQ(InterstitialAds::referenceRatio("f_162.jpeg"), std::nullopt) << "a five-character extension";
    EXPECT_EQ(InterstitialAds::referenceRatio("x.png"), std::nullopt);
}

TEST(HouseInterstitial, PicturesFollowTheScreensSizeClass)
{
    // "default" in the template becomes a built-in name with a size-class suffix. 2000 x 1000
    // (ratio 150) takes the 177 pictures and 1280 x 800 (ratio 120) the 150 ones. The fixture's
    // usual 1280 x 768 (ratio 125) takes 177 as well, as later tests rely on, so the switch lies
    // between 120 and 125.
    const struct {
        int w, h;
        const char* frame;
        const char* close;
    } rows[] = {{2000, 1000, "frame_default_177", "close_default_177"},
                {1280, 800, "frame_default_150", "close_default_150"}};
    for (const auto& row : rows) {
        Fixture f(row.w, row.h);
        f.ads->newGamesListFromServer(interstitials(basicTemplate()));
        EXPECT_EQ(f.bitmapIn("frame").bitmapData(), f.ads->PIC().picture(row.frame)) << row.w;
        EXPECT_EQ(f.bitmapIn("close").bitmapData(), f.ads->PIC().picture(row.close)) << row.w;
    }
    // A picture list by the ratio its names carry; a creative set by its ratios.
    Fixture f(2340, 1080);
    auto templ = basicTemplate();
    templ["pic_frame"] = {"frame_default_150x_100.png", "ads_default", "frame_default_177"};
    // This screen's ratio is 162. The creatives are 62 and 0 away, so the second is chosen, which
    // also shows that a ratio sent as text is read as a number.
    f.ads->newGamesListFromServer(interstitials(
        templ, {{{"ratio", 100}, {"creative_url", "close_default_150"}}, {{"ratio", "162"}, {"creative_url", "ads_default"}}}));
    EXPECT_EQ(f.bitmapIn("creative").bitmapData(), f.ads->PIC().picture("ads_default"));
    // "ads_default" and "frame_default_177" carry no ratio: the first entry, not loadable here.
    EXPECT_TRUE(f.ads->PIC().isQueued("frame_default_150x_100.png"));
}

TEST(HouseInterstitial, LayoutFromTheTemplate)
{
    Fixture f;
    auto templ = basicTemplate();
    templ["x_offset"] = 10;
    templ["btn_close_scale"] = 50;
    // One element of each kind: a text with out-of-range and unlisted properties, a picture with
    // only a height, and a type the layout does not know.
    templ["additional_elements"] = {
        {{"type", "txt"}, {"text", "Play now"}, {"size", 5000}, {"xi", 50}, {"yi", 25}, {"x", 10}, {"y", -4},
         {"name", "evil"}, {"mouseEnabled", true}, {"filtersArr", {{{"type", "glow"}}, {{"type", "blur"}}}}},
        {{"type", "bmp"}, {"bmd", "ads_default"}, {"height", 30}},
        {{"type", "movie"}, {"x", 3}},
    };
    f.ads->newGamesListFromServer(interstitials(templ));
    // An 80 percent frame centred on the 1280 x 960 stage leaves 10 percent on each side: 128
    // across and 96 down. x_offset then moves it by 10, so the frame starts at (138, 96) and
    // measures 1024 x 768.
    const double fx = 10 + 1280 * 0.1, fy = 960 * 0.1, w = 1024, h = 768;
    auto& creative = *f.panel().childAs<rt::Sprite>("creative");
    // The creative sits 2 units inside the frame on every side: it starts at (140, 98) and
    // measures 1020 x 764.
    EXPECT_DOUBLE_EQ(creative.x(), fx + 2);
    EXPECT_DOUBLE_EQ(creative.y(), fy + 2);
    EXPECT_DOUBLE_EQ(f.bitmapIn("creative").width(), w - 4);
    EXPECT_DOUBLE_EQ(f.bitmapIn("creative").height(), h - 4);
    EXPECT_DOUBLE_EQ(f.bitmapIn("frame").width(), w);
    EXPECT_DOUBLE_EQ(f.bitmapIn("frame").x(), fx);
    auto& close = *f.panel().childAs<rt::Sprite>("close");
    // Close positions are percentages of the frame, not of the stage: 138 + 972.8 = 1110.8 across
    // and 96 + 38.4 = 134.4 down.
    EXPECT_DOUBLE_EQ(close.x(), fx + w * 0.95);
    EXPECT_DOUBLE_EQ(close.y(), fy + h * 0.05);
    EXPECT_DOUBLE_EQ(close.scaleX(), 0.5);
    // The bitmap is shifted by half its width inside its holder, so btn_close_x names the button's
    // centre and the holder's scale of 0.5 leaves that centre in place.
    EXPECT_DOUBLE_EQ(f.bitmapIn("close").x(), -f.bitmapIn("close").width() / 2) << "centred on its point";

    // Three holders (frame, creative, close) plus the text and the picture. The added elements
    // follow the holders, which is why they are fetched at indices 3 and 4 below.
    ASSERT_EQ(f.panel().numChildren(), 5) << "an unknown element type is skipped";
    auto* text = dynamic_cast<rt::TextField*>(f.panel().getChildAt(3));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Play now");
    EXPECT_EQ(text->getTextFormat().size, 1000.0) << "text sizes are clamped";
    EXPECT_FALSE(text->selectable());
    EXPECT_FALSE(text->mouseEnabled()) << "only the listed properties are taken";
    EXPECT_EQ(text->name(), "");
    // xi and yi are percentages of the frame, and x and y are added as plain offsets: 138 + 512 +
    // 10 = 660 and 96 + 192 - 4 = 284.
    EXPECT_DOUBLE_EQ(text->x(), fx + w * 0.5 + 10);
    EXPECT_DOUBLE_EQ(text->y(), fy + h * 0.25 - 4);
    // Two filters were sent and only the glow is kept. It came without a colour, so the red
    // checked below is the default.
    ASSERT_EQ(text->filters().size(), 1u);
    EXPECT_EQ(text->filters()[0].kind, rt::Filter::Kind::Glow);
    EXPECT_EQ(text->filters()[0].glow.color, 0xFF0000u);
    auto* picture = dynamic_cast<rt::Bitmap*>(f.panel().getChildAt(4));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 0) << "no width given";
    EXPECT_EQ(picture->height(), 30);

    // A new layout replaces the elements.
    templ["additional_elements"] = rt::Value::array();
    f.ads->newGamesListFromServer(interstitials(templ));
    EXPECT_EQ(f.panel().numChildren(), 3);
}

// Pins the animation frame by frame, so any change to its speed or easing shows up here. Opening
// spends 14 frames fading and 7 sliding; closing spends 12 sliding and 17 fading.
TEST(HouseInterstitial, OpeningAndClosingFrames)
{
    Fixture f;
    f.ads->newGamesListFromServer(interstitials(basicTemplate()));
    f.ads->show(f.root, 100);
    f.h.step(2);
    EXPECT_FALSE(f.ads->isShowing()) << "waits for its delay";
    // All 40 frames are counted: 14 fade, 7 slide and 19 in which nothing moves, made up of the
    // rest of the delay and the time after the panel has settled.
    auto open = f.run([&] { f.h.step(1); }, 40, false);
    EXPECT_TRUE(f.ads->isShowing());
    EXPECT_EQ(open.fade, 14);
    EXPECT_EQ(open.slide, 7);
    // With bg_alpha 100 the background settles at 0.925 and the panel at y 2.29, not exactly at 1
    // and 0, hence the tolerances.
    EXPECT_NEAR(f.ads->bgAlpha(), 0.925, 0.001);
    EXPECT_NEAR(f.panel().y(), 2.29, 0.01);
    EXPECT_DOUBLE_EQ(f.panel().scaleY(), 768.0 / 960);

    EXPECT_FALSE(f.root->visible()) << "the stage is frozen under the panel";
    auto* shot = f.h.stage().getChildByName("interstitialAdsScreenShot");
    ASSERT_NE(shot, nullptr);
    int dismissed = 0;
    auto handle = OmbRix::DISPACHER().listen(OmbRix::INTERSTITIAL_DISMISSED, [&](rt::Event&) { ++dismissed; });
    // The tap is the first counted frame. 12 + 17 = 29 frames are counted and the panel is gone on
    // the 30th, well inside the limit of 60; running into the limit would leave still above 0.
    auto close = f.run([&] { f.h.tap("interstitialAds.close"); }, 60, true);
    EXPECT_EQ(close.slide, 12);
    EXPECT_EQ(close.fade, 17);
    EXPECT_EQ(close.still, 0) << "gone on the frame after the fade";
    EXPECT_FALSE(f.ads->isShowing());
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(f.root->visible());
    EXPECT_FALSE(f.h.stage().getChildByName("overlay")->visible()) << "hidden before, hidden after";
    EXPECT_EQ(f.h.stage().getChildByName("interstitialAdsScreenShot"), nullptr);
    EXPECT_EQ(f.h.stage().getChildByName("interstitialAds"), nullptr);
}

TEST(HouseInterstitial, TemplateValuesAreClamped)
{
    // 1e300 and unreadable text both fade like 100. At 10 and at -50 the background does not
    // change on any frame, so the fade count is 0.
    const struct {
        const char* name;
        rt::Value bgAlpha;
        int fade;
    } rows[] = {{"100", 100, 14}, {"huge", 1e300, 14}, {"not a number", "lots", 14}, {"10", 10, 0}, {"below 0", -50, 0}};
    for (const auto& row : rows) {
        Fixture f;
        auto templ = basicTemplate(row.bgAlpha);
        templ["fill_width"] = -30;
        // A close picture that cannot be loaded must not leave the panel without its button.
        templ["pic_btn_close"] = {"http://127.0.0.1:9/missing_177.png"};
        f.ads->newGamesListFromServer(interstitials(templ));
        EXPECT_EQ(f.bitmapIn("frame").width(), 0) << row.name << ": sizes are 0 or more";
        EXPECT_EQ(f.bitmapIn("close").bitmapData(), f.ads->PIC().picture("close_default_177"))
            << row.name << ": the built-in close stands in";
        f.ads->show(f.root, 0);
        auto open = f.run([&] { f.h.step(1); }, 40, false);
        EXPECT_EQ(open.fade, row.fade) << row.name;
        // The panel still has to slide in and settle when there is no fade before it.
        EXPECT_LT(std::abs(f.panel().y()), 3) << row.name;
    }
    Fixture f;
    auto huge = basicTemplate();
    huge["fill_height"] = 1e300;
    huge["additional_elements"] = {{{"type", "bmp"}, {"bmd", "ads_default"}, {"width", 1e300}}};
    f.ads->newGamesListFromServer(interstitials(huge));
    auto& frame = f.bitmapIn("frame");
    // Height is scale times picture height, so the 1e6 cap is read back through a division and a
    // multiplication; the tolerance covers the rounding.
    EXPECT_NEAR(frame.scaleY() * frame.bitmapData()->height(), 1e6, 1e-3) << "a huge size stays a whole number";
    // Unlimited, this would be 2e9 x 0.75 x 100 = 1.5e11, too large for an int; the result stops
    // at 1000000.
    EXPECT_EQ(InterstitialAds::screenRatioFor(2e9, 1), 1000000);
}

TEST(HouseInterstitial, CreativePressClicksThenDismissesAtOnce)
{
    Fixture f;
    f.ads->newGamesListFromServer(interstitials(basicTemplate()));
    std::vector<std::string> events;
    auto h1 = OmbRix::DISPACHER().listen(OmbRix::INTERSTITIAL_CLICKED, [&](rt::Event&) { events.push_back("clicked"); });
    auto h2 =
        OmbRix::DISPACHER().listen(OmbRix::INTERSTITIAL_DISMISSED, [&](rt::Event&) { events.push_back("dismissed"); });
    f.ads->show(f.root, 0);
    // Enough for the whole opening, which takes 21 moving frames (14 + 7) as counted above.
    f.h.step(25);
    f.h.tap("interstitialAds.creative");
    // The order matters: a listener hears of the click before the dismissal. Both must have
    // arrived by the end of the tap, as no further frames are run.
    EXPECT_EQ(events, (std::vector<std::string>{"clicked", "dismissed"}));
    EXPECT_FALSE(f.ads->isShowing()) << "no slide-out";
    EXPECT_TRUE(f.root->visible());
}

TEST(HouseInterstitial, DataArrivingDuringAShowWaitsForItsEnd)
{
    Fixture f;
    f.ads->newGamesListFromServer(interstitials(basicTemplate()));
    f.ads->show(f.root, 0);
    f.h.step(25);
    auto next = basicTemplate();
    // A list with a name of its own overrides the size class, so this data can be told apart from
    // the first: 150 here against 177 there.
    next["pic_frame"] = {"frame_default_150"};
    f.ads->newGamesListFromServer(interstitials(next), false);
    EXPECT_EQ(f.bitmapIn("frame").bitmapData(), f.ads->PIC().picture("frame_default_177")) << "not under the panel";
    // hide() lays out the waiting data before it returns, so the next line needs no frame in
    // between. It returns true only when it took a panel down.
    EXPECT_TRUE(f.ads->hide());
    EXPECT_EQ(f.bitmapIn("frame").bitmapData(), f.ads->PIC().picture("frame_default_150"));
    EXPECT_FALSE(f.ads->hide()) << "already down";

    // Kept for later while down: the next show lays it out, so it shows what is reported.
    f.ads->newGamesListFromServer(interstitials(basicTemplate()), false);
    EXPECT_EQ(f.bitmapIn("frame").bitmapData(), f.ads->PIC().picture("frame_default_150"));
    // The layout is done in the call itself, not when the delay of 100 has passed.
    f.ads->show(f.root, 100);
    EXPECT_EQ(f.bitmapIn("frame").bitmapData(), f.ads->PIC().picture("frame_default_177"));
}

TEST(HouseInterstitial, WithoutATemplateNothingShows)
{
    Fixture f;
    auto data = interstitials(basicTemplate());
    data.erase("frame_template");
    f.ads->newGamesListFromServer(data);
    // The data is accepted and kept even without a template; what is missing only makes canShow()
    // false, and show() then leaves the stage alone.
    ASSERT_NE(f.ads->DATA(), nullptr);
    EXPECT_FALSE(f.ads->canShow());
    f.ads->show(f.root, 0);
    f.h.step(3);
    EXPECT_FALSE(f.ads->isShowing());
    EXPECT_TRUE(f.root->visible());

    // Neither a null value nor an empty game list may replace data that is already there.
    f.ads->newGamesListFromServer(rt::Value());
    f.ads->newGamesListFromServer(rt::Value{{"games", rt::Value::array()}});
    EXPECT_NE(f.ads->DATA(), nullptr) << "refused data leaves the old";
    EXPECT_TRUE(f.h.log().contains("\t!!!ERRROR!!!\t[InterstitialAds]::newGamesListFromServer(): got NULL data!"));
}

TEST(HouseInterstitial, DataIsKeptWithTheStorageRight)
{
    Fixture f;
    (void)boot::AdvertConsent::init();
    {
        // Lives in its own scope, so it is gone before the second one is built. Storage consent
        // was set up beforehand, which is what makes the cache external.
        InterstitialAds first(kKey, {});
        first.newGamesListFromServer(interstitials(basicTemplate()));
        EXPECT_TRUE(first.cache().isExternal());
    }
    // Gets no server data at all: whatever DATA() holds was read back from storage in the
    // constructor.
    InterstitialAds second(kKey, {});
    ASSERT_NE(second.DATA(), nullptr);
    EXPECT_EQ((*second.DATA())["games"][0]["game_id"], 7);
    EXPECT_TRUE(second.canShow());
}

} // namespace

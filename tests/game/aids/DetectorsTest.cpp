/*
 * Feeds hand-made accelerometer readings to the motion detectors and checks which ones become
 * events, then checks how the ShakeUi popup is sized, placed, closed and tied to the ad banner. A
 * reading goes from push() through the device to a started detector, whose event raises a counter
 * that the test reads at once. Gaps run on the harness clock, which the tests move by hand, so a
 * limit can be tested to the millisecond. The popup tests need a host clip on the stage, because
 * showing the popup adds it to that host.
 */
#include "AidsFixture.h"

#include "game/com/drelm/webgame/utils/Shake.h"
#include "game/com/drelm/webgame/utils/ShakeUi.h"
#include "game/services/AdMobAsV3.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Settings.h"
#include "runtime/testing/FakePlugins.h"

#include <gtest/gtest.h>

using namespace aidtest;
using com::drelm::webgame::utils::Jump;
using com::drelm::webgame::utils::Shake;
using com::drelm::webgame::utils::ShakeUi;
using com::drelm::webgame::utils::Tilt;

namespace {

// Members are destroyed in reverse order: the listener handles go first, then the counts, and the
// harness last.
struct DetectorFixture : ::testing::Test {
    std::unique_ptr<rt::testing::Harness> h = makeHarness({});
    void SetUp() override
    {
        // Must come before a test makes its detector: one made while the accelerometer is off gets
        // no readings even after it is switched on.
        setAccelerometer(true);
        h->clock().advance(1000);   // Past every gap, as a running game is.
    }
    // A failed ASSERT leaves only push(), not the test that called it, so the test's later checks
    // still run.
    void push(double x, double y, double z) { ASSERT_TRUE(rt::services().device->pushAcceleration(x, y, z)); }
    template <typename T>
    int* counter(T& detector, const char* type)
    {
        // The lambda and m_counts share the count, so the returned plain pointer stays valid until
        // the fixture ends, even when the detector is gone.
        auto count = std::make_shared<int>(0);
        m_counts.push_back(count);
        m_handles.push_back(detector.listen(type, [count](rt::Event&) { ++*count; }));
        return count.get();
    }
    std::vector<std::shared_ptr<int>> m_counts;
    std::vector<rt::ListenerHandle> m_handles;
};

TEST_F(DetectorFixture, ShakeKeepsItsGapOf500Ms)
{
    // The gap must be exceeded, not just reached: a second shake 500 ms after the first is
    // dropped, one after 501 ms counts. The first push also shows that exactly 1.5 on one axis is
    // enough.
    for (int gap : {500, 501}) {
        auto shake = rt::make<Shake>();
        int* events = counter(*shake, Shake::EVENT);
        shake->startShake();
        EXPECT_TRUE(shake->isActive());
        push(0, 1.5, 0);
        h->clock().advance(gap);
        push(0, 0, 2);
        EXPECT_EQ(*events, gap == 500 ? 1 : 2) << gap;
        // Puts the last shake of this round far behind the first push of the next.
        h->clock().advance(1000);
    }
    EXPECT_TRUE(h->log().contains("super"));
}

TEST_F(DetectorFixture, ShakeCountsOnlyThePositiveDirection)
{
    auto shake = rt::make<Shake>();
    int* events = counter(*shake, Shake::EVENT);
    shake->startShake();
    push(-2, -2, -2);
    // Each axis is compared on its own. The three values add up to 4.47, yet none reaches 1.5, so
    // nothing fires.
    push(1.49, 1.49, 1.49);
    EXPECT_EQ(*events, 0);
    shake->stopShake();
    EXPECT_FALSE(shake->isActive());
    // No shake has fired so far, so it is stopShake() and not the gap that keeps this push silent.
    push(2, 2, 2);
    EXPECT_EQ(*events, 0);
}

TEST_F(DetectorFixture, TiltKeepsItsGapOf250Ms)
{
    // As with the shake, the gap itself is still too early: 250 ms gives one event, 251 ms gives
    // two. The second push leans the other way, which a Tilt made without a direction also
    // accepts.
    for (int gap : {250, 251}) {
        auto tilt = rt::make<Tilt>();
        int* events = counter(*tilt, Tilt::EVENT);
        tilt->startTilt();
        push(0.3, 0, 0);
        h->clock().advance(gap);
        push(-0.3, 0, 0);
        EXPECT_EQ(*events, gap == 250 ? 1 : 2) << gap;
        h->clock().advance(1000);
    }
}

TEST_F(DetectorFixture, TiltDirections)
{
    // The limit of 0.2 is inclusive, and the sign is easy to get backwards: "left" fires on
    // positive x, "right" on negative x, and an empty direction on both. The clock is not advanced
    // between rows, yet rows two, three and four all fire, so the gap belongs to one detector and
    // is not shared.
    const struct {
        const char* direction;
        double x;
        bool fires;
    } rows[] = {
        {"right", 0.2, false}, {"left", 0.2, true}, {"", 0.2, true},   {"right", -0.2, true},
        {"left", -0.2, false}, {"", -0.2, true},    {"", 0.19, false}, {"", -0.19, false},
    };
    for (const auto& row : rows) {
        auto tilt = rt::make<Tilt>(row.direction);
        int* events = counter(*tilt, Tilt::EVENT);
        tilt->startTilt();
        // Cleared after the start, so that the comparison below sees just what this push logs.
        h->log().clear();
        push(row.x, 5, 5);   // y and z play no part.
        EXPECT_EQ(*events, row.fires ? 1 : 0) << "\"" << row.direction << "\" x=" << row.x;
        // A reading is logged whether it fires or not. Exactly one line also means that the
        // detectors of earlier rows no longer listen.
        EXPECT_EQ(h->log().lines(), std::vector<std::string>{fmt::format("{}", row.x)});
    }
}

TEST_F(DetectorFixture, JumpFiresOnEveryUpdateAndStartsOnce)
{
    auto jump = rt::make<Jump>();
    int* events = counter(*jump, Jump::EVENT);
    jump->startJump();
    jump->startJump();   // Two starts: still one listener.
    // The limit is z = 1, inclusive, and there is no gap: 1, 1.2 and 3 fire at the same clock
    // time, 0.99 does not, which makes three.
    push(0, 0, 1);
    push(0, 0, 1.2);
    push(0, 0, 0.99);
    push(0, 0, 3);
    EXPECT_EQ(*events, 3);
    // One stop is enough after two starts.
    jump->stopJump();
    push(0, 0, 3);
    EXPECT_EQ(*events, 3);

    auto shake = rt::make<Shake>();
    int* shakes = counter(*shake, Shake::EVENT);
    shake->startShake();
    shake->startShake();
    push(2, 0, 0);
    EXPECT_EQ(*shakes, 1);
}

TEST(Detectors, WithoutAnAccelerometerNothingFires)
{
    auto h = makeHarness({});
    // Switched off before the detectors are made, since that is when it counts.
    setAccelerometer(false);
    EXPECT_FALSE(Shake::isSupported());
    auto shake = rt::make<Shake>();
    auto tilt = rt::make<Tilt>("left");
    auto jump = rt::make<Jump>();
    shake->startShake();
    tilt->startTilt();
    jump->startJump();
    // Shake and Tilt call themselves active once started, even with no readings to come; Jump
    // reports that it is not listening.
    EXPECT_TRUE(shake->isActive());
    EXPECT_TRUE(tilt->isActive());
    EXPECT_FALSE(jump->isListening());
    // Readings made possible later reach no detector made without an accelerometer.
    setAccelerometer(true);
    int fired = 0;
    auto a = shake->listen(Shake::EVENT, [&](rt::Event&) { ++fired; });
    rt::services().device->pushAcceleration(3, 3, 3);
    EXPECT_EQ(fired, 0);
    shake->stopShake();
    EXPECT_FALSE(shake->isActive());
}

TEST(Detectors, AreLibraryClasses)
{
    auto h = makeHarness({});
    for (const char* name : {"Shake", "Tilt", "Jump"})
        EXPECT_TRUE(h->library().create(name)) << name;
    EXPECT_TRUE(h->library().createAs<Tilt>("Tilt"));
}

// ---- ShakeUi

struct PopupFixture : ::testing::Test {
    std::unique_ptr<rt::testing::Harness> h = makeHarness({});
    std::shared_ptr<rt::MovieClip> host = rt::make<rt::MovieClip>();
    void SetUp() override { h->addRoot(host); }
};

TEST_F(PopupFixture, SizeAndPlace)
{
    // A size of 0 means not given. With neither, the popup is 496 x 312; with one, the other
    // follows in proportion and loses its fraction: 400 * 312 / 496 = 251.6 gives 251, and 300 *
    // 496 / 312 = 476.9 gives 476. With both, the proportions are given up.
    const struct {
        int w, h, wantW, wantH;
    } rows[] = {{0, 0, 496, 312}, {400, 0, 400, 251}, {0, 300, 476, 300}, {300, 100, 300, 100}};
    for (const auto& row : rows) {
        auto ui = ShakeUi::create(h->stage(), *host, row.w, row.h);
        EXPECT_EQ(ui->uiWidth(), row.wantW) << row.w << "x" << row.h;
        EXPECT_EQ(ui->uiHeight(), row.wantH) << row.w << "x" << row.h;
        EXPECT_NEAR(ui->width(), row.wantW, 1e-9);
        EXPECT_NEAR(ui->height(), row.wantH, 1e-9);
        EXPECT_FALSE(ui->visible());
    }
    auto ui = ShakeUi::create(h->stage(), *host);
    ui->visibility(true);
    // Showing adds the popup as the host's last child, so it is drawn above its siblings.
    EXPECT_EQ(host->getChildAt(host->numChildren() - 1), ui.get());
    EXPECT_TRUE(ui->visible());
    // The popup is centred on (640, 384): 392 + 496 / 2 = 640 and 228 + 312 / 2 = 384. The tap in
    // ATapClosesIt uses that point.
    EXPECT_DOUBLE_EQ(ui->x(), 392);
    EXPECT_DOUBLE_EQ(ui->y(), 228);
}

TEST_F(PopupFixture, ATapClosesIt)
{
    auto ui = ShakeUi::create(h->stage(), *host);
    ui->visibility(true);
    h->step();
    h->tap(rt::Point{640, 384});
    EXPECT_EQ(ui->parent(), nullptr);
    EXPECT_FALSE(ui->visible());
    ui->visibility(true);   // It may be shown again.
    EXPECT_EQ(ui->parent(), host.get());
    EXPECT_TRUE(ui->visible());
}

TEST_F(PopupFixture, OutsideItsHostVisibilityFalseDoesNothing)
{
    auto ui = ShakeUi::create(h->stage(), *host);
    auto other = rt::make<rt::MovieClip>();
    h->stage().addChild(other);
    // Moved to another parent, the popup is no longer a child of its host, and hiding must not
    // pull it out of there.
    other->addChild(ui);
    ui->visibility(false);
    EXPECT_EQ(ui->parent(), other.get());
}

// The banner is hidden and shown again only through a host's ad manager that reports support.
TEST(PopupBanner, OnlyASupportedAdManagerIsAsked)
{
    for (bool supported : {false, true}) {
        rt::testing::HarnessOptions options = rt::testing::HarnessOptions::withoutLibrary();
        auto h = std::make_unique<rt::testing::Harness>(std::move(options));
        rt::testing::FakePlugins fakes;
        fakes.ads->supported = supported;
        auto host = rt::make<rt::MovieClip>();
        h->addRoot(host);
        auto ads = services::AdMobAsV3::create(&h->stage());
        // The popup finds the ad manager through this property of its host.
        host->setProp("adMob", ads);
        auto ui = ShakeUi::create(h->stage(), *host);
        // Drops what the setup logged, so the counts cover the popup's calls alone.
        h->log().clear();
        ui->visibility(true);
        ui->visibility(false);
        // The ad manager logs every banner visibility call.
        EXPECT_EQ(h->log().count("[AdMob] Toggle visibility."), supported ? 2 : 0) << supported;

        auto bare = rt::make<rt::MovieClip>();   // A host without an ad manager.
        h->stage().addChild(bare);
        auto lone = ShakeUi::create(h->stage(), *bare);
        lone->visibility(true);
        lone->visibility(false);
        // The log was not cleared, so an unchanged count proves that the popup without an ad
        // manager added no call.
        EXPECT_EQ(h->log().count("[AdMob] Toggle visibility."), supported ? 2 : 0) << supported;
        // The ad manager outlives the loop's locals; without the reset the next round would start
        // with this one's.
        services::AdMobAsV3::resetForTests();
    }
}

} // namespace

// The promotion plug-in's wrapper: the fallback build on the desktop, the device build over a
// fake native side.
#include "game/com/ombrix/extension/Ombrix.h"
#include "game/com/ombrix/extension/events/PackageManagerEvent.h"
#include "runtime/testing/FakeNativeExtensions.h"
#include "runtime/testing/FakeNetworkInterfaces.h"
#include "runtime/testing/FakePlugins.h"
#include "runtime/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using com::ombrix::extension::Ombrix;

// The wrapper keeps its one service in a static, so it is reset before and after each test. The
// destructor's body runs before the members are destroyed, so the service goes while the fakes
// still exist.
struct WrapperTest : testing::Test {
    WrapperTest() { Ombrix::resetForTests(); }
    ~WrapperTest() override { Ombrix::resetForTests(); }
    rt::testing::Harness h{rt::testing::HarnessOptions::withoutLibrary()};
    rt::testing::FakePlugins fakes;
};

TEST_F(WrapperTest, FallbackAnswersByItself)
{
    // Support is reported even without a native side, because the fallback build answers then.
    EXPECT_TRUE(Ombrix::isSupported());
    auto& o = Ombrix::service();
    EXPECT_FALSE(o.isDeviceBuild());
    EXPECT_EQ(o.version(), "1");
    EXPECT_EQ(o.nativeVersion(), "0");
    EXPECT_EQ(o.implementation(), "default");
    EXPECT_EQ(o.uniqueId(), "02:00:00:aa:bb:cc");   // The loopback's empty address is skipped.
    // With no usable address left, the id is an empty text, not a made-up one.
    fakes.networkInterfaces->interfaces = {{"lo", ""}};
    EXPECT_EQ(o.uniqueId(), "");
}

TEST_F(WrapperTest, DeviceBuildForwardsAndReports)
{
    (void)Ombrix::service();   // No native side yet: the fallback.
    // The native side appears only after the first service() call. This proves that a fallback is
    // not kept for good.
    auto& context = fakes.extensions->add(Ombrix::EXT_CONTEXT_ID);
    auto& o = Ombrix::service();   // Tried again: now the device build.
    ASSERT_TRUE(o.isDeviceBuild());
    EXPECT_EQ(o.version(), "1.1.129");
    EXPECT_EQ(o.nativeVersion(), "0");          // Failed calls give the defaults.
    EXPECT_EQ(o.implementation(), "unknown");
    context.answers["deviceUniqueId"] = "dev-42";
    EXPECT_EQ(o.uniqueId(), "dev-42");
    // The id is asked for with the argument "vendor", which the native side needs to see.
    EXPECT_EQ(context.calls.back().second, rt::Value::array({"vendor"}));

    std::string error;
    std::optional<std::string> removed;
    auto h1 = o.listen("error", [&](rt::Event& e) { error = static_cast<rt::ErrorEvent&>(e).text; });
    o.addEventListener(com::ombrix::extension::events::PackageManagerEvent::PACKAGE_REMOVED, {this, "removed"},
                       [&](rt::Event& e) {
                           removed = static_cast<com::ombrix::extension::events::PackageManagerEvent&>(e).packageName;
                       });
    // Adding a listener to the wrapper also tells the native side about it.
    EXPECT_EQ(context.calls.back().first, "addEventListener");
    context.sendStatus("extension:error", "boom");
    EXPECT_EQ(error, "boom");
    // A payload that can't be parsed sends no event, so removed stays unset. An empty text would
    // mean that the listener had run.
    context.sendStatus("packagemanager:packageremoved", "not json");
    EXPECT_FALSE(removed);
    context.sendStatus("packagemanager:packageremoved", R"({"packageName": "com.maker.two"})");
    EXPECT_EQ(removed, "com.maker.two");
}

} // namespace

// The root's handlers of the promotion library's six events, and the trip out to a store.
#include "ShellFixture.h"

#include "game/com/ombrix/OmbRix.h"

namespace {

using com::ombrix::OmbRix;
using shelltest::Shell;

// Asks for the root's own subscription under the name "ombrixOnActivate", so a listener of another
// owner or handler name does not count.
bool onActivateSubscribed(Shell& s)
{
    return rt::Application::instance().hasListener(rt::Event::ACTIVATE, {s.root, "ombrixOnActivate"});
}

// Each row gets its own shell, because the handlers leave flags, volume and a subscription behind
// that would colour the next row.
TEST(ShellPromotion, HandlersOfTheSixEvents)
{
    const struct {
        const char* type;
        bool outClickBefore;   // Also muted before, as a tap leaves it.
        bool outClick, interstitial, muted, onActivate, bannerBack;
    } rows[] = {
        {OmbRix::MORE_APPS_CLICKED, false, true, true, true, true, false},
        {OmbRix::BANNER_CLICKED, false, true, true, true, true, false},
        {OmbRix::INTERSTITIAL_CLICKED, false, true, true, true, true, false},
        {OmbRix::INTERSTITIAL_DISPLAYED, false, false, true, false, true, false},
        {OmbRix::MORE_APPS_DISMISSED, true, false, false, false, false, true},
        {OmbRix::INTERSTITIAL_DISMISSED, true, false, false, true, false, true},
    };
    for (const auto& row : rows) {
        Shell s;
        s.toModePanel();
        s.root->setOmbRixOutClick(row.outClickBefore);
        // The two dismissed rows start muted, so their volumes mean something: closing more apps
        // must bring 0 back to 1, while closing the interstitial must leave it at 0.
        if (row.outClickBefore)
            s.root->activateSound(false);
        // Cleared after the walk to the mode panel, so the lines looked for below can only come
        // from this dispatch.
        s.harness.log().clear();
        OmbRix::DISPACHER().dispatch(row.type);
        EXPECT_TRUE(s.harness.log().contains(std::string(" +[EVENT]:") + row.type)) << row.type;
        EXPECT_EQ(s.root->OmbRixOutClick(), row.outClick) << row.type;
        EXPECT_EQ(s.root->ombrixInterstitial(), row.interstitial) << row.type;
        EXPECT_EQ(s.mixer().globalVolume(), row.muted ? 0 : 1) << row.type;
        EXPECT_EQ(onActivateSubscribed(s), row.onActivate) << row.type;
        EXPECT_EQ(s.harness.log().contains("[AdMob] cant change visibility"), row.bannerBack) << row.type;
    }
}

// A promotion tap, the store, and back: no overlay, sound back on.
TEST(ShellPromotion, TripOutAndBackUnmutesWithoutTheOverlay)
{
    Shell s;
    s.toModePanel();
    OmbRix::DISPACHER().dispatch(OmbRix::BANNER_CLICKED);
    // The deactivation uses up the interstitial flag: it was true after the tap, suppresses the
    // overlay once and is false afterwards. That is why the second deactivation below opens the
    // overlay.
    s.harness.deactivate();
    EXPECT_FALSE(s.leaveui().resumeOn());
    EXPECT_FALSE(s.root->ombrixInterstitial());
    s.harness.activate();
    EXPECT_EQ(s.mixer().globalVolume(), 1);
    EXPECT_FALSE(s.root->OmbRixOutClick());
    EXPECT_FALSE(onActivateSubscribed(s));
    s.harness.deactivate();
    EXPECT_TRUE(s.leaveui().resumeOn()) << "the next deactivation shows the overlay";
}

// Back with the overlay up: sound stays off until the overlay is tapped.
TEST(ShellPromotion, OverlayUpOnReturnKeepsSoundOffUntilTapped)
{
    Shell s;
    s.toModePanel();
    OmbRix::DISPACHER().dispatch(OmbRix::MORE_APPS_CLICKED);
    s.root->setOmbrixInterstitial(false);   // So the deactivation shows the overlay.
    s.harness.deactivate();
    ASSERT_TRUE(s.leaveui().resumeOn());
    s.harness.activate();
    EXPECT_EQ(s.mixer().globalVolume(), 0);
    // The return clears the out-click flag although the sound is still off; from here on it is the
    // tap on the overlay that unmutes, not another activation.
    EXPECT_FALSE(s.root->OmbRixOutClick());
    s.harness.tap("leaveui.resume_ui");
    EXPECT_EQ(s.mixer().globalVolume(), 1);
}

// The listener notes the flag as it finds it in its own turn. "after root" needs the root's
// handler to have set the flag already, and the one-element list also shows that the listener ran
// once.
TEST(ShellPromotion, SubscribedAtPriorityTenAboveDefaultListeners)
{
    Shell s;
    s.toHomePage();
    std::vector<std::string> order;
    auto late = OmbRix::DISPACHER().listen(OmbRix::BANNER_CLICKED, [&](rt::Event&) {
        order.push_back(s.root->OmbRixOutClick() ? "after root" : "before root");
    });
    OmbRix::DISPACHER().dispatch(OmbRix::BANNER_CLICKED);
    EXPECT_EQ(order, (std::vector<std::string>{"after root"}));
}

} // namespace

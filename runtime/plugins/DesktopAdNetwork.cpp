/*
 * Simulates an ad network with timeouts and placeholder sprites. The network reads the settings
 * once, when it is built, and gives each ad or banner view its own copy of them. Loads and
 * full-screen shows return at once and are answered later through deliverLater(), so these objects
 * must be owned by a std::shared_ptr. A full-screen ad uses up its load with each show, while a
 * banner view only changes flags and lets update() bring the strip in line with them.
 */
#include "runtime/plugins/DesktopAdNetwork.h"

#include "runtime/core/Services.h"
#include "runtime/core/Settings.h"
#include "runtime/device/Device.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/plugins/Deliver.h"
#include "runtime/plugins/Placeholder.h"

#include <algorithm>

namespace rt {

SimulatedAds SimulatedAds::fromSettings(const Settings& settings)
{
    SimulatedAds s;
    s.enabled = settings.getBool("plugins.ads.simulate", false);
    // A negative delay becomes 0, which answers on the next frame.
    s.loadDelayMs = std::max(0, settings.getInt("plugins.ads.loadDelayMs", 100));
    s.fill = settings.getBool("plugins.ads.fill", true);
    s.rewardType = settings.getString("plugins.ads.rewardType", "coins");
    s.rewardAmount = settings.getNumber("plugins.ads.rewardAmount", 1);
    // At least 1, because the banner's load() takes a height of 0 to mean that no size was set; a
    // setting of 0 gives 1, and 5000 gives 4096.
    s.bannerHeightPx = std::clamp(settings.getInt("plugins.ads.bannerHeightPx", 100), 1, 4096);
    return s;
}

// --- full-screen ads ---------------------------------------------------------------------

DesktopFullScreenAd::DesktopFullScreenAd(AdFormat format, SimulatedAds simulation)
    : m_format(format), m_sim(std::move(simulation))
{
}

// The ad holds its placeholder weakly, so it has to remove it explicitly.
DesktopFullScreenAd::~DesktopFullScreenAd() { removePlaceholder(m_placeholder); }

std::optional<std::string> DesktopFullScreenAd::load(const AdRequest&)
{
    // A load while one runs is answered by the running one.
    if (m_loading)
        return std::nullopt;
    m_loading = true;
    deliverLater(weakAs<DesktopFullScreenAd>(), [](DesktopFullScreenAd& self) {
        // Cleared before the event goes out, so a listener can start the next load from its
        // handler.
        self.m_loading = false;
        AdEvent e(self.m_sim.fill ? AdEvent::LOADED : AdEvent::FAILED_TO_LOAD);
        if (self.m_sim.fill) {
            self.m_loaded = true;
        } else {
            e.errorCode = kAdErrorNoFill;
            e.errorMessage = "No fill.";
        }
        self.dispatchEvent(e);
    }, m_sim.loadDelayMs);
    return std::nullopt;
}

void DesktopFullScreenAd::show()
{
    // An ad can be loaded again while it is showing; that load has to wait for close() before it
    // can be shown.
    if (!m_loaded || m_showing) {
        deliverLater(weakAs<DesktopFullScreenAd>(), [](DesktopFullScreenAd& self) {
            AdEvent e(AdEvent::FAILED_TO_SHOW);
            e.errorCode = kAdErrorNotReady;
            e.errorMessage = "The ad is not ready.";
            self.dispatchEvent(e);
        });
        return;
    }
    // Both flags change now and not in the callback, so a second show() before the next frame is
    // refused.
    m_loaded = false;
    m_showing = true;
    deliverLater(weakAs<DesktopFullScreenAd>(), [](DesktopFullScreenAd& self) {
        const bool rewarded = self.m_format != AdFormat::Interstitial;
        std::vector<PlaceholderButton> buttons{{"close", "Close"}};
        if (rewarded)
            buttons.push_back({"skip", "Skip"});
        // The button handler holds the ad weakly, so an open placeholder does not keep it alive.
        self.m_placeholder = showPlaceholder("adPlaceholder", "Ad", buttons,
                                             [weak = self.weakAs<DesktopFullScreenAd>()](const std::string& button) {
                                                 if (auto ad = weak.lock())
                                                     ad->close(button == "close");
                                             });
        AdEvent e(AdEvent::SHOWN);
        self.dispatchEvent(e);
    });
}

// For a rewarded format with the default settings, "close" sends REWARD with 1 "coins" and then
// DISMISSED, while "skip" sends DISMISSED alone.
void DesktopFullScreenAd::close(bool earned)
{
    // A repeated button press ends here, so one showing gives at most one reward and one
    // dismissal.
    if (!m_showing)
        return;
    m_showing = false;
    removePlaceholder(m_placeholder);
    // The format is checked too, since an interstitial's "close" button also passes earned as
    // true.
    if (earned && m_format != AdFormat::Interstitial) {
        AdEvent reward(AdEvent::REWARD);
        reward.rewardType = m_sim.rewardType;
        reward.rewardAmount = m_sim.rewardAmount;
        dispatchEvent(reward);
    }
    AdEvent dismissed(AdEvent::DISMISSED);
    dispatchEvent(dismissed);
}

// --- banner ------------------------------------------------------------------------------

DesktopBannerView::DesktopBannerView(SimulatedAds simulation) : m_sim(std::move(simulation)) {}

DesktopBannerView::~DesktopBannerView() { removePlaceholder(m_strip); }

void DesktopBannerView::setAdaptiveSize()
{
    const Device* device = services().device;
    const Stage* stage = services().stage;
    // Falls back from the screen's width to the stage's, and to 0 when neither service exists.
    m_size.width = device ? device->screenResolutionX() : stage ? stage->stageWidth() : 0;
    m_size.height = m_sim.bannerHeightPx;
}

std::optional<std::string> DesktopBannerView::load(const AdRequest&)
{
    if (m_destroyed)
        return std::string("The banner view was destroyed.");
    if (m_loading)
        return std::nullopt;
    m_loading = true;
    deliverLater(weakAs<DesktopBannerView>(), [](DesktopBannerView& self) {
        self.m_loading = false;
        // destroy() may have been called during the delay; the load then ends without any event.
        if (self.m_destroyed)
            return;
        AdEvent e(self.m_sim.fill ? AdEvent::LOADED : AdEvent::FAILED_TO_LOAD);
        if (self.m_sim.fill) {
            // No size was chosen before the load, so the adaptive one is used; update() needs the
            // height to build the strip.
            if (self.m_size.height == 0)
                self.setAdaptiveSize();
            self.m_loaded = true;
            self.update();
        } else {
            e.errorCode = kAdErrorNoFill;
            e.errorMessage = "No fill.";
        }
        self.dispatchEvent(e);
    }, m_sim.loadDelayMs);
    return std::nullopt;
}

void DesktopBannerView::setPosition(BannerPosition position)
{
    m_position = position;
    // update() keeps a strip that still lives, so the old one must go first for a new one to
    // appear at the new edge.
    removePlaceholder(m_strip);
    update();
}

void DesktopBannerView::show()
{
    m_visible = true;
    update();
}

void DesktopBannerView::hide()
{
    m_visible = false;
    update();
}

void DesktopBannerView::destroy()
{
    // Nothing clears this flag again: later loads return an error and show() has no visible
    // effect.
    m_destroyed = true;
    m_loaded = false;
    update();
}

void DesktopBannerView::update()
{
    const bool wanted = m_loaded && m_visible && !m_destroyed;
    if (!wanted) {
        removePlaceholder(m_strip);
        return;
    }
    if (!m_strip.expired())
        return;
    // Screen pixels to stage units, as the stage is stretched to the screen.
    const Device* device = services().device;
    const Stage* stage = services().stage;
    double height = m_size.height;
    // A 100 pixel banner on a screen 1440 high with a stage 720 high becomes 50 units. Without a
    // device, a stage or a screen height, the pixel count is used as it is.
    if (device && stage && device->screenResolutionY() > 0)
        height = height * stage->stageHeight() / device->screenResolutionY();
    m_strip = showStrip("adBanner", "Banner ad", height, m_position == BannerPosition::Top);
}

// --- network -----------------------------------------------------------------------------

DesktopAdNetwork::DesktopAdNetwork(const Settings& settings) : m_sim(SimulatedAds::fromSettings(settings)) {}

void DesktopAdNetwork::initialise()
{
    // m_initialising stays set after the answer, so INITIALISED is sent at most once per network.
    if (!m_sim.enabled || m_initialising || m_initialised)
        return;
    m_initialising = true;
    deliverLater(weakAs<DesktopAdNetwork>(), [](DesktopAdNetwork& self) {
        self.m_initialised = true;
        self.dispatch(INITIALISED);
    });
}

std::shared_ptr<FullScreenAd> DesktopAdNetwork::createAd(AdFormat format)
{
    // Banners come from createBannerView() instead, so that format gets null here.
    if (!m_sim.enabled || format == AdFormat::Banner)
        return nullptr;
    return std::make_shared<DesktopFullScreenAd>(format, m_sim);
}

void DesktopAdNetwork::createBannerView(std::function<void(std::shared_ptr<BannerView>)> done)
{
    // The callback gets null when the simulation is off, and is not called at all if the network
    // is gone before the next frame.
    deliverLater(weakAs<DesktopAdNetwork>(), [done = std::move(done)](DesktopAdNetwork& self) {
        done(self.m_sim.enabled ? std::make_shared<DesktopBannerView>(self.m_sim) : nullptr);
    });
}

} // namespace rt

/*
 * Plays an ad network for tests: the calls made on its ads and banners are logged by name, and the
 * answers come from scripts the test sets. A call such as load() picks its answer and queues it
 * with deliverLater(), and the queued function then runs the same fire...() method a test can call
 * by hand. The fire...() methods are where loaded and initialised change, so state and events move
 * together. The network keeps shared ownership of the ads and banners it makes, so a test can
 * still inspect them after the program has let go of them.
 */
#include "runtime/testing/FakeAdNetwork.h"

#include "runtime/plugins/Deliver.h"

#include <algorithm>

namespace rt::testing {
namespace {

int countOf(const std::vector<std::string>& calls, std::string_view call)
{
    return int(std::count(calls.begin(), calls.end(), call));
}

// Events without an error keep code 0 and an empty message. A reward does not go through here, as
// its type and amount have no parameter.
void send(EventDispatcher& target, const char* type, int code = 0, std::string message = {})
{
    AdEvent e(type);
    e.errorCode = code;
    e.errorMessage = std::move(message);
    target.dispatchEvent(e);
}

} // namespace

// --- full-screen ads ---------------------------------------------------------------------

int FakeFullScreenAd::count(std::string_view call) const { return countOf(calls, call); }

void FakeFullScreenAd::fireLoaded()
{
    loaded = true;
    send(*this, AdEvent::LOADED);
}

void FakeFullScreenAd::fireFailedToLoad(int code, std::string message)
{
    loaded = false;
    send(*this, AdEvent::FAILED_TO_LOAD, code, std::move(message));
}

// Showing uses up the loaded ad: another show() fails until a further load succeeds.
void FakeFullScreenAd::fireShown()
{
    loaded = false;
    send(*this, AdEvent::SHOWN);
}

// Leaves loaded as it was, so an ad that was loaded can be shown again after a scripted failure.
void FakeFullScreenAd::fireFailedToShow(int code, std::string message) { send(*this, AdEvent::FAILED_TO_SHOW, code, std::move(message)); }

void FakeFullScreenAd::fireReward(std::string type, double amount)
{
    AdEvent e(AdEvent::REWARD);
    e.rewardType = std::move(type);
    e.rewardAmount = amount;
    dispatchEvent(e);
}

void FakeFullScreenAd::fireDismissed() { send(*this, AdEvent::DISMISSED); }

void FakeFullScreenAd::setAdUnitId(std::string id)
{
    calls.push_back("setAdUnitId");
    m_unitId = std::move(id);
}

// The kind of answer is chosen now, but a failure's code and text are read from the script at
// delivery, so a test may still change them in between. A refusal returns its text at once, sends
// no event and leaves loaded alone.
std::optional<std::string> FakeFullScreenAd::load(const AdRequest& request)
{
    calls.push_back("load");
    requests.push_back(request);
    switch (script.load) {
    case FakeLoad::RefusedAtOnce: return script.errorMessage;
    case FakeLoad::Held: break;
    case FakeLoad::Loaded: deliverLater(weakAs<FakeFullScreenAd>(), [](FakeFullScreenAd& self) { self.fireLoaded(); }); break;
    case FakeLoad::FailedToLoad:
        deliverLater(weakAs<FakeFullScreenAd>(), [](FakeFullScreenAd& self) {
            self.fireFailedToLoad(self.script.errorCode, self.script.errorMessage);
        });
        break;
    }
    return std::nullopt;
}

// Held is checked at the call, everything else at delivery. What counts is therefore whether the
// ad is loaded when the answer goes out: of two show() calls after one load, the first uses up the
// ad and the second ends in FAILED_TO_SHOW.
void FakeFullScreenAd::show()
{
    calls.push_back("show");
    if (script.show == FakeShow::Held)
        return;
    deliverLater(weakAs<FakeFullScreenAd>(), [](FakeFullScreenAd& self) {
        if (!self.loaded || self.script.show == FakeShow::FailedToShow) {
            // Sends the default not-ready code and text; the script's errorCode and errorMessage
            // apply to loads only.
            self.fireFailedToShow();
            return;
        }
        self.fireShown();
        // Stops after SHOWN, leaving the test to send the reward and the dismissal itself.
        if (self.script.show != FakeShow::ShownAndDismissed)
            return;
        // The reward goes out before DISMISSED, and an interstitial earns none even when
        // earnReward is set.
        if (self.script.earnReward && self.format() != AdFormat::Interstitial)
            self.fireReward(self.script.rewardType, self.script.rewardAmount);
        self.fireDismissed();
    });
}

// --- banner ------------------------------------------------------------------------------

int FakeBannerView::count(std::string_view call) const { return countOf(calls, call); }

void FakeBannerView::fireLoaded()
{
    loaded = true;
    send(*this, AdEvent::LOADED);
}

// Unlike the full-screen ad, a banner stays loaded when a later load fails, so sizeInPixels()
// keeps its measure.
void FakeBannerView::fireFailedToLoad(int code, std::string message) { send(*this, AdEvent::FAILED_TO_LOAD, code, std::move(message)); }
void FakeBannerView::fireOpened() { send(*this, AdEvent::OPENED); }
void FakeBannerView::fireClosed() { send(*this, AdEvent::CLOSED); }

void FakeBannerView::setAdUnitId(std::string id)
{
    calls.push_back("setAdUnitId");
    m_unitId = std::move(id);
}

// Banners have no script object: only loadAnswer steers this, and failures carry the default code
// and text.
std::optional<std::string> FakeBannerView::load(const AdRequest& request)
{
    calls.push_back("load");
    requests.push_back(request);
    switch (loadAnswer) {
    case FakeLoad::RefusedAtOnce: return std::string("refused");
    case FakeLoad::Held: break;
    case FakeLoad::Loaded: deliverLater(weakAs<FakeBannerView>(), [](FakeBannerView& self) { self.fireLoaded(); }); break;
    case FakeLoad::FailedToLoad: deliverLater(weakAs<FakeBannerView>(), [](FakeBannerView& self) { self.fireFailedToLoad(); }); break;
    }
    return std::nullopt;
}

void FakeBannerView::setPosition(BannerPosition p)
{
    calls.push_back("setPosition");
    position = p;
}

void FakeBannerView::show()
{
    calls.push_back("show");
    visible = true;
}

void FakeBannerView::hide()
{
    calls.push_back("hide");
    visible = false;
}

// visible keeps its value, but isVisible() answers false from here on, even after another show().
void FakeBannerView::destroy()
{
    calls.push_back("destroy");
    destroyed = true;
}

// --- network -----------------------------------------------------------------------------

std::shared_ptr<FakeFullScreenAd> FakeAdNetwork::last(AdFormat format) const
{
    // Searches from the newest ad backwards.
    for (auto it = ads.rbegin(); it != ads.rend(); ++it)
        if ((*it)->format() == format)
            return *it;
    return nullptr;
}

void FakeAdNetwork::fireInitialised()
{
    initialised = true;
    dispatch(INITIALISED);
}

bool FakeAdNetwork::isFormatSupported(AdFormat format) const
{
    return supported && std::find(unsupportedFormats.begin(), unsupportedFormats.end(), format) == unsupportedFormats.end();
}

// Each call is counted and, when answers are on, queues its own INITIALISED, so calling twice
// sends it twice.
void FakeAdNetwork::initialise()
{
    ++initialiseCalls;
    if (answerInitialise)
        deliverLater(weakAs<FakeAdNetwork>(), [](FakeAdNetwork& self) { self.fireInitialised(); });
}

void FakeAdNetwork::setRequestConfiguration(const RequestConfiguration& c)
{
    configuration = c;
    configurations.push_back(c);
}

std::shared_ptr<FullScreenAd> FakeAdNetwork::createAd(AdFormat format)
{
    // Banners come from createBannerView() instead. A refused format leaves no entry in ads.
    if (format == AdFormat::Banner || !isFormatSupported(format))
        return nullptr;
    auto ad = std::make_shared<FakeFullScreenAd>(format, adScript);
    ads.push_back(ad);
    return ad;
}

void FakeAdNetwork::createBannerView(std::function<void(std::shared_ptr<BannerView>)> done)
{
    // The callback is dropped here, so done is never called, not even with null.
    if (!handOverBanner)
        return;
    deliverLater(weakAs<FakeAdNetwork>(), [done = std::move(done)](FakeAdNetwork& self) {
        std::shared_ptr<FakeBannerView> banner;
        // Support is judged at delivery, not at the call; an unsupported banner format still calls
        // done, with null.
        if (self.isFormatSupported(AdFormat::Banner)) {
            banner = std::make_shared<FakeBannerView>();
            // Recorded before done runs, so the callback can already find the banner in the list.
            self.banners.push_back(banner);
        }
        done(banner);
    });
}

} // namespace rt::testing

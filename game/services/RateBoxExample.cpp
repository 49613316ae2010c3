#include "game/services/RateBoxExample.h"

#include "game/localization/LocalizationGAMETITLE.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Services.h"
#include "runtime/core/Settings.h"
#include "runtime/display/Stage.h"
#include "runtime/plugins/AppRater.h"
#include "runtime/plugins/Plugins.h"
#include "runtime/storage/StoreManager.h"
#include "runtime/storage/StoredNumber.h"

namespace services {
namespace {

rt::AppRater* rater()
{
    auto* p = rt::services().plugins;
    auto* r = p ? p->appRater.get() : nullptr;
    return r && r->isSupported() ? r : nullptr;
}

constexpr std::int64_t kReviewBusyMs = 10000;

// A text of the game's shared dictionary, or its English default when it is empty.
std::string text(const char* key, const char* fallback)
{
    auto t = localization::LocalizationGAMETITLE::instance().getTxt(key);
    return t && !t->empty() ? *t : fallback;
}

void setRootBusy(int value)
{
    if (auto* stage = rt::services().stage; stage && stage->numChildren() > 0)
        stage->getChildAt(0)->setProp("preloaderActive", value);
}

} // namespace

std::shared_ptr<RateBoxExample> RateBoxExample::create(std::optional<std::string> applicationId)
{
    auto box = std::make_shared<RateBoxExample>();
    box->start(std::move(applicationId));
    return box;
}

RateBoxExample::RateBoxExample() = default;

void RateBoxExample::start(std::optional<std::string> applicationId)
{
    auto* r = rater();
    if (!r)
        return;
    using K = localization::LocalizationGAMETITLE;
    r->setDialogTexts({text(K::IDS_TR_RATE_US, "Rate us"),
                       text(K::IDS_TR_RATE_AND_COMMENT, "If you enjoy this game, please take a moment to rate it."),
                       text(K::IDS_TR_RATE_NOW, "Rate now"), text(K::IDS_TR_NOT_NOW, "Not now"),
                       text(K::IDS_TR_DO_NOT_ASK_AGAIN, "Do not ask again")});
    if (applicationId)
        r->setApplicationId(*applicationId, rt::RaterImplementation::IOS);
    else
        r->findApplicationId();
    r->setLaunchesUntilPrompt(2);
    r->setSignificantEventsUntilPrompt(1);
    r->setDaysUntilPrompt(-1);
    r->setTimeBeforeReminding(1);
    r->setAutoPrompt(false);
    r->applicationLaunched();

    const auto* settings = rt::services().settings;
    std::string appId = applicationId.value_or("");
    if (appId.empty() && settings)
        appId = settings->getString("build.applicationId");
    const std::string version = settings ? settings->getString("build.version", "1.0.0") : "1.0.0";
    if (auto* stores = rt::services().stores) {
        m_store = stores->getLocal(appId + version);
        if (!m_store->data().contains("reviewControllerCounter"))
            m_store->data()["reviewControllerCounter"] = 0;
    }
    m_rated = r->listen(rt::AppRater::RATE_CHOSEN, [weak = weakAs<RateBoxExample>()](rt::Event&) {
        if (auto self = weak.lock()) {
            if (self->m_store) {
                self->m_store->data()["didRate"] = true;
                self->m_store->flush();
            }
            self->dispatch(DID_RATE);
        }
    });
}

int RateBoxExample::reviewCounter() const
{
    if (!m_store)
        return 0;
    return rt::storedInt(m_store->data(), "reviewControllerCounter", 0);
}

bool RateBoxExample::areRatingConditionsMet() const
{
    auto* r = rater();
    return r && r->areConditionsMet();
}

bool RateBoxExample::didRateCurrentVersion() const
{
    if (!m_store)
        return false;
    const auto& v = m_store->data().value("didRate", rt::Value(false));
    return v.is_boolean() && v.get<bool>();
}

void RateBoxExample::showRatingDialog()
{
    auto* r = rater();
    if (!r)
        return;
    const int cap = r->installerStore() == rt::InstallerStore::AppStore ? 4 : 2;
    if (!r->isInAppReviewSupported() || reviewCounter() >= cap) {
        r->showRateDialog();
        return;
    }
    setRootBusy(1);
    rt::setTimeout([] { setRootBusy(0); }, kReviewBusyMs);
    r->requestInAppReview();
    const int count = reviewCounter() + 1;
    if (m_store) {
        m_store->data()["reviewControllerCounter"] = count;
        m_store->flush();
    }
    if (count >= kReviewLimit)
        dispatch(REVIEW_LIMIT_REACHED);
}

void RateBoxExample::incrementEventCounter()
{
    if (auto* r = rater())
        r->incrementSignificantEventCount();
}

bool RateBoxExample::isRatingControllerLimitReached() const
{
    auto* r = rater();
    const int cap = r && r->installerStore() == rt::InstallerStore::AppStore ? 4 : 2;
    rt::logf("[rating] reviewControllerCounter {}", reviewCounter());
    return reviewCounter() >= cap;
}

} // namespace services

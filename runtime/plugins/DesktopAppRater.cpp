/*
 * Counts launches and events in a local store and works out from them when a rate dialog is due.
 * applicationLaunched() and incrementSignificantEventCount() raise a counter and then call
 * promptIfDue(), which shows the dialog if auto prompt is on and the conditions hold. The pressed
 * button comes back through choose(), which stores the choice where areConditionsMet() reads it.
 */
#include "runtime/plugins/DesktopAppRater.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/core/Settings.h"
#include "runtime/plugins/Deliver.h"
#include "runtime/plugins/Placeholder.h"
#include "runtime/storage/StoreManager.h"

#include <algorithm>

namespace rt {
namespace {

constexpr double kDayMs = 86'400'000.0;

double nowDateMs()
{
    const Clock* clock = services().clock;
    return clock ? clock->dateMs() : 0;
}

} // namespace

DesktopAppRater::DesktopAppRater(const Settings& settings, StoreManager& stores)
    : m_supported(settings.getBool("plugins.rater.supported", false)),
      m_store(installerStoreFromName(settings.getString("plugins.rater.installerStore", "unknown"))),
      m_inAppReview(settings.getBool("plugins.rater.inAppReview", false)),
      m_counters(stores.getLocal("plugins.rater"))
{
    if (!m_counters->data().is_object())
        m_counters->data() = Value::object();
    // Written only when absent, so the days count from the first supported run and not from each
    // start.
    if (m_supported && !m_counters->data().contains("firstUseMs"))
        set("firstUseMs", nowDateMs());
}

DesktopAppRater::~DesktopAppRater() { removePlaceholder(m_dialog); }

double DesktopAppRater::number(const char* key, double fallback) const
{
    const Value& data = m_counters->data();
    auto it = data.find(key);
    return it != data.end() && it->is_number() ? it->get<double>() : fallback;
}

// Clamped: a broken store may hold numbers past int.
int DesktopAppRater::counter(const char* key) const
{
    return int(std::clamp(number(key, 0), -2147483648.0, 2147483647.0));
}

void DesktopAppRater::set(const char* key, double value)
{
    m_counters->data()[key] = value;
    m_counters->flush();
}

// Starts from the clamped counter, so a missing or non-numeric key counts as 0 and becomes 1 on
// the first call.
void DesktopAppRater::add(const char* key, double amount) { set(key, counter(key) + amount); }

bool DesktopAppRater::areConditionsMet() const
{
    // A stored rating or refusal keeps the conditions unmet until reset() empties the store.
    if (!m_supported || counter("rated") || counter("declined"))
        return false;
    const double now = nowDateMs();
    const double firstUse = number("firstUseMs", now);
    const double remindAt = number("remindAtMs", 0);
    // A negative m_daysUntil turns the day check off. With 3, at least 3 * 86'400'000 =
    // 259'200'000 ms must have passed since the first use; an absent first use reads as now, so 0
    // ms have passed.
    return counter("launches") >= m_launchesUntil && counter("events") >= m_eventsUntil
        && (m_daysUntil < 0 || now - firstUse >= m_daysUntil * kDayMs) && now >= remindAt;
}

void DesktopAppRater::incrementSignificantEventCount()
{
    if (!m_supported)
        return;
    add("events", 1);
    promptIfDue();
}

void DesktopAppRater::applicationLaunched()
{
    if (!m_supported)
        return;
    add("launches", 1);
    promptIfDue();
}

void DesktopAppRater::promptIfDue()
{
    if (m_autoPrompt && areConditionsMet())
        showRateDialog();
}

void DesktopAppRater::requestInAppReview()
{
    if (!isInAppReviewSupported())
        return;
    deliverLater(weakAs<DesktopAppRater>(), [](DesktopAppRater& self) { self.dispatch(REVIEW_COMPLETE); });
}

void DesktopAppRater::showRateDialog()
{
    if (!m_supported || !m_dialog.expired())
        return;
    deliverLater(weakAs<DesktopAppRater>(), [](DesktopAppRater& self) {
        // Two calls made before the first delivery both pass the outer check, so it is repeated
        // here to keep a second dialog from opening.
        if (!self.m_dialog.expired())
            return;
        const auto& t = self.m_texts;
        self.m_dialog = showPlaceholder("ratePlaceholder", t.title + "\n" + t.message,
                                        {{"rate", t.rateLabel}, {"later", t.laterLabel}, {"never", t.neverLabel}},
                                        [weak = self.weakAs<DesktopAppRater>()](const std::string& button) {
                                            // The button callback holds the rater weakly, so a
                                            // press after the rater is gone does nothing.
                                            if (auto rater = weak.lock())
                                                rater->choose(button);
                                        });
        self.dispatch(DIALOG_DISPLAYED);
    });
}

void DesktopAppRater::choose(const std::string& button)
{
    removePlaceholder(m_dialog);
    // The choice is stored before its event goes out, so a listener that asks areConditionsMet()
    // sees it. For "later" with m_remindDays at 1, the reminder time is now plus 86'400'000 ms. A
    // button other than "rate" and "later" counts as a refusal.
    if (button == "rate") {
        set("rated", 1);
        dispatch(RATE_CHOSEN);
    } else if (button == "later") {
        set("remindAtMs", nowDateMs() + m_remindDays * kDayMs);
        dispatch(LATER_CHOSEN);
    } else {
        set("declined", 1);
        dispatch(NEVER_CHOSEN);
    }
}

void DesktopAppRater::openStoreRatingPage()
{
    if (m_supported)
        log("[rt.plugins] no store rating page on the desktop");
}

void DesktopAppRater::reset()
{
    m_counters->data() = Value::object();
    m_counters->data()["firstUseMs"] = nowDateMs();
    m_counters->flush();
}

} // namespace rt

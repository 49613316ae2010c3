/*
 * Plays the system's tracking prompt and id lookup from settings read at construction. Both
 * requests answer later through deliverLater(), and the status a prompt leaves behind decides
 * whether later id requests yield an id.
 */
#include "runtime/plugins/DesktopAdvertisingId.h"

#include "runtime/core/Settings.h"
#include "runtime/plugins/Deliver.h"

namespace rt {

// An unrecognised answer text reads as NotDetermined, so the prompt then leaves the status
// undecided.
DesktopAdvertisingId::DesktopAdvertisingId(const Settings& settings)
    : m_supported(settings.getBool("plugins.advertisingId.supported", false)),
      m_status(trackingAuthorisationFromName(settings.getString("plugins.advertisingId.status", "not_determined"))),
      m_answer(trackingAuthorisationFromName(settings.getString("plugins.advertisingId.answer", "authorised"))),
      m_id(settings.getString("plugins.advertisingId.id")),
      m_limitAdTracking(settings.getBool("plugins.advertisingId.limitAdTracking", false))
{
}

void DesktopAdvertisingId::requestAuthorisation()
{
    // Without support no event follows.
    if (!m_supported)
        return;
    // The status changes only on delivery, so authorisationStatus() still gives the old value
    // right after this call.
    deliverLater(weakAs<DesktopAdvertisingId>(), [](DesktopAdvertisingId& self) {
        // The system asks only while undecided.
        if (self.m_status == TrackingAuthorisation::NotDetermined)
            self.m_status = self.m_answer;
        AdvertisingIdEvent e(AdvertisingIdEvent::AUTHORISATION);
        e.status = self.m_status;
        self.dispatchEvent(e);
    });
}

void DesktopAdvertisingId::requestAdvertisingId()
{
    if (!m_supported)
        return;
    deliverLater(weakAs<DesktopAdvertisingId>(), [](DesktopAdvertisingId& self) {
        AdvertisingIdEvent e(AdvertisingIdEvent::ID_RECEIVED);
        const bool allowed = self.m_status == TrackingAuthorisation::Authorised && !self.m_id.empty();
        if (allowed)
            e.identifier = self.m_id;
        // Without an id the flag is true whatever the setting says: Denied with the setting false
        // still reports true.
        e.limitAdTracking = !allowed || self.m_limitAdTracking;
        self.dispatchEvent(e);
    });
}

} // namespace rt
